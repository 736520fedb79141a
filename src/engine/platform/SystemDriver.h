#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/Device.h"

namespace engine {

/// The real device. It serves `Device()` for as long as it lives.
class SystemDriver final : public DeviceDriver {
public:
    SystemDriver();
    ~SystemDriver() override;

    OperatingSystem GetOperatingSystem() const override;
    void OpenWebPage(const std::string& address) override;
    void Vibrate(Vibration vibration) override;

private:
    class Motor;

    std::unique_ptr<Motor> _motor; ///< Looked for when it is first wanted, since that takes a while.
};

/// Where this user's programs keep their data, with a folder of that name in it. Throws `std::runtime_error` if it
/// cannot be made.
std::filesystem::path UserDataFolder(const std::string& gameName);

} // namespace engine
