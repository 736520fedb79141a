#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps its object facing the main camera, however the objects above it have turned.
class Billboard final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
