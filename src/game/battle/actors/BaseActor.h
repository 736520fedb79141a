#pragma once

#include <memory>
#include <string_view>

#include "game/battle/actors/ActorStats.h"
#include "game/battle/actors/DamageData.h"
#include "game/battle/actors/Health.h"
#include "game/battle/actors/IDamageReceiver.h"
#include "game/frame/pool/IPoolable.h"

namespace game {

class EntityHealthViewSeparator;
class InstantProgressBar;

/// What castles, heroes and creeps share: a side, stats, hit points and the rule by which they are lost.
///
/// A unit has no frame hook. Its owner ticks it, and only while the battle runs.
class BaseActor : public engine::Component, public IDamageReceiver, public IPoolable {
public:
    static void Describe(engine::Fields<BaseActor>& fields);

    /// Starts a life with fresh stats.
    virtual void Init(const ActorData& actorData, int teamId, int level);
    virtual void OnUpdate(float /*deltaTime*/) {}

    engine::Transform& GetTransform() final { return Component::GetTransform(); }
    const engine::Transform& GetTransform() const final { return Component::GetTransform(); }
    float Radius() const final { return 0.0f; }
    bool IsDead() const final { return _isDead; }
    bool IsImmortal() const final { return _isImmortal; }
    int TeamId() const final { return _teamId; }
    int Level() const { return _level; }

    /// Null before the first `Init`.
    const ActorData* Data() const { return _data; }

    ActorStats& GetActorStats() const { return *_actorStats; }

    /// For what may outlast this life, such as a shot in flight.
    std::shared_ptr<ActorStats> ShareActorStats() const { return _actorStats; }

    Health& GetHealth() { return _health; }
    const Health& GetHealth() const { return _health; }
    float HealthProgress() const { return _health.Percent(); }

    float ApplyDamage(const DamageData& damage) override;
    void Kill() final;
    void ApplyHeal(int hp, bool shouldIncreaseMaxHealthWhenFull) override;

    /// Announces the death and gives the unit back to its pool. One that has no pool stays where it is.
    virtual void Die();

    /// The same, with the hit effect for the death effect.
    void Suicide();

    void OnSpawn() override {}
    void OnDespawn() override { _wasInitialized = false; }

protected:
    /// How much sturdier castles and creeps of both sides are for the mean level of the player's heroes.
    static float AHLMultiplier();

    /// `targetDamage` is what is left after armour, even if the unit had fewer hit points.
    virtual void ShowDamageText(const DamageData& damage, int targetDamage, bool wasCritical);
    virtual void Flash(std::string_view /*propertyID*/, std::string_view /*colorID*/, float /*duration*/) {}
    virtual void DeathFx() {}
    virtual void HitFx() {}

    /// Multiplies the health stat, rounding down, and fills the hit points up to it.
    void ScaleHealth(float multiplier);

    // These do nothing for a unit without a bar.

    /// Gives it its ticks and its side's colours, and hides it until the first hit.
    void SetUpHealthBar();
    void ApplyTeamStyle();
    void UpdateHealthBar();

    bool showHealthbar = true;
    engine::Ref<InstantProgressBar> healthBar;
    engine::Ref<EntityHealthViewSeparator> healthBarSeparator;

    bool _wasInitialized = false;
    bool _isDead = false;
    int _teamId = 0;
    Health _health{0};

private:
    void SetHealthBarShown(bool isShown);
    void EndLife(void (BaseActor::*playFx)());

    bool _isImmortal = false;
    int _level = 0;
    const ActorData* _data = nullptr;
    std::shared_ptr<ActorStats> _actorStats;
};

} // namespace game
