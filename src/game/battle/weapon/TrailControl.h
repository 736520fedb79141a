#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// Keeps a pooled object from drawing a streak from where its last life ended.
class TrailControl final : public engine::Component {
public:
    static void Describe(engine::Fields<TrailControl>& fields);

private:
    void OnDisable() override;

    engine::Ref<engine::TrailRenderer> trailRenderer;
};

} // namespace game
