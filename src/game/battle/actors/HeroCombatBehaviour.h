#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "game/battle/actors/DamageData.h"

namespace game {

class HeroActor;
class HeroProjectileBase;
class ProjectileBase;

/// How a hero chooses its targets and fires a volley: at each target some shots in a row, each a fan of projectiles.
class HeroCombatBehaviour : public engine::Component {
public:
    using Targets = std::vector<engine::Ref<IDamageReceiver>>;

    /// Fires the first shot at once and the others over time. Without a projectile, every target is hit on the spot.
    virtual void PerformNormalAttack(HeroActor& heroActor, engine::Template<ProjectileBase> projectilePrefab);

    /// Empty when there is nobody to bounce to.
    virtual engine::Ref<IDamageReceiver> GetNextBouncedProjectileTarget(HeroProjectileBase& projectile,
                                                                        engine::Ref<IDamageReceiver> lastHitTarget);

    /// Those of the latest attack.
    const Targets& CurrentTargets() const { return _currentTargets; }

protected:
    /// What one shot leaves to the next. A target lasts for its row of shots, and the projectile for the volley.
    struct Aim {
        engine::Template<ProjectileBase> projectile;
        engine::Ref<IDamageReceiver> target;
        engine::Vec3 point{0.0f};
    };

    /// The first is shot at first.
    virtual Targets GetAvailableTargets();

    /// Readies one shot, which may turn the aim on the opposing castle, and returns the hit that it carries.
    virtual DamageData PrepareShot(Aim& aim);

    /// From 1 to 99: a chance of 1 never succeeds and one of 100 always does.
    static bool RollShotChance(int percent);

    /// True if the hero's chance to shoot at the castle came up and the aim was turned on it.
    bool TryAimAtCastle(Aim& aim) const;

    engine::Ref<HeroActor> _heroActor;

private:
    engine::Task<> FireVolley(engine::Template<ProjectileBase> projectilePrefab);
    void FireShot(Aim& aim);
    std::vector<engine::Vec3> CalculateBulletDirections(engine::Vec3 direction) const;

    /// The team to ask the spawner with for the hero's own creeps, since it answers with those of other teams.
    int OtherTeamId() const;

    Targets _currentTargets;
};

} // namespace game
