#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Turns its object to face the main camera at the end of every frame, however the objects above it have turned.
class Billboard final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
