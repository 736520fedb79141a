#pragma once

#include "engine/assets/Template.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Plays a copy of `effect` at a world position and returns it to its pool when it is over. An empty template plays
/// nothing and gives an empty result.
engine::Ref<engine::ParticleSystem> PlayPooledFx(const engine::Template<engine::ParticleSystem>& effect,
                                                 engine::Vec3 position, engine::Ref<engine::Transform> parent = {});

} // namespace game
