#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

enum class TroopFxType { None, Poison, Burn, Freeze, Stun };

/// The particles that a troop shows while a status effect of one kind sits on it.
struct TroopFx {
    static void Describe(engine::Fields<TroopFx>& fields);

    /// Switching it on starts it over.
    void SetActive(bool active) const;

    TroopFxType FxType = TroopFxType::None;
    engine::Ref<engine::ParticleSystem> Effect;
};

} // namespace game
