#pragma once

#include "game/battle/actors/HeroCombatBehaviour.h"

namespace game {

class OnHitEffect;

/// A shot that is not for the castle may turn the rest of the volley into hot zones on the opponent's half.
class FireHeroCombatBehaviour final : public HeroCombatBehaviour {
public:
    static void Describe(engine::Fields<FireHeroCombatBehaviour>& fields);

private:
    DamageData PrepareShot(Aim& aim) override;

    engine::Template<ProjectileBase> hotZoneProjectile;
};

/// Her shots at the castle do no damage: they only carry her frost to the heroes on it.
class SnowWidowCombatBehaviour final : public HeroCombatBehaviour {
private:
    DamageData PrepareShot(Aim& aim) override;
};

/// Her hits poison from the start, and she picks on the creeps that are not poisoned yet.
class WitchHeroCombatBehaviour final : public HeroCombatBehaviour {
public:
    static void Describe(engine::Fields<WitchHeroCombatBehaviour>& fields);

    void PerformNormalAttack(HeroActor& heroActor, engine::Template<ProjectileBase> projectilePrefab) override;

private:
    Targets GetAvailableTargets() override;

    std::shared_ptr<OnHitEffect> poisonEffect;

    bool _effectAdded = false;
};

} // namespace game
