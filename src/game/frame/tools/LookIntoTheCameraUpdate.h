#pragma once

#include "engine/scene/Transform.h"

namespace game {

/// Keeps `anchor` turned the way the main camera is.
class LookIntoTheCameraUpdate final : public engine::Component {
public:
    static void Describe(engine::Fields<LookIntoTheCameraUpdate>& fields);

private:
    void OnFrame(float deltaTime) override;

    engine::Ref<engine::Transform> anchor;
};

} // namespace game
