#pragma once

#include "game/battle/weapon/ProjectileBase.h"
#include "support/BattleTest.h"

namespace game {

/// A quiet battle for target practice.
class WeaponTest : public BattleTest {
protected:
    static constexpr int kDummyHealth = 1000;

    /// On its castle, with 10 damage and no critical hits. Nobody ticks it, so it never fires by itself.
    engine::Ref<HeroActor> Shooter(const Hero& hero, int team = kPlayer);
    engine::Ref<HeroActor> Shooter() { return Shooter({}); }

    /// A creep without armour that has finished its climb and stands still, up to a unit along z from `position`.
    engine::Ref<EnemyActor> Dummy(engine::Vec3 position, int team = kEnemy);

    /// From the muzzle, as a volley would. `shot` is in Templates/Shots.
    static engine::Ref<ProjectileBase> Fire(HeroActor& hero, const std::string& shot, IDamageReceiver& target);

    /// False if it is still on the field after ten seconds.
    bool RunUntilGone(engine::Ref<ProjectileBase> shot, float frameSeconds = kFrame);

    static int Lost(const BaseActor& unit) { return unit.GetHealth().MaxHealth() - unit.GetHealth().CurrentHealth(); }
};

} // namespace game
