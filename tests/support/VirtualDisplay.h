#pragma once

#include <optional>
#include <string>

#include "engine/platform/Process.h"

namespace engine {

/// An X server without a monitor. While it lives, this process and those that it starts open their windows there.
/// It needs the peer `Xvfb`.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

private:
    Process _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}};
    std::optional<std::string> _formerDisplay;
};

} // namespace engine
