#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Transform.h"

namespace game {

class DamageData;

/// Anything that can be hit, healed and watched: a castle, a hero or a creep.
class IDamageReceiver {
public:
    virtual ~IDamageReceiver() = default;

    virtual engine::Transform& GetTransform() = 0;
    virtual const engine::Transform& GetTransform() const = 0;
    virtual float Radius() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsImmortal() const = 0;
    virtual int TeamId() const = 0;

    /// Returns the hit points that were really removed.
    virtual float ApplyDamage(const DamageData& damage) = 0;

    /// A hit of 100 more than is left. It is a hit like any other, so armour above 100 survives it.
    virtual void Kill() = 0;

    virtual void ApplyHeal(int hp, bool shouldIncreaseMaxHealthWhenFull) = 0;

    /// With the hit points removed, even if none were. Comes before `OnDeath`.
    engine::Event<IDamageReceiver&, float> OnDamageTaken;

    /// Once for each death, while the unit is still on the field.
    engine::Event<IDamageReceiver&> OnDeath;
};

} // namespace game
