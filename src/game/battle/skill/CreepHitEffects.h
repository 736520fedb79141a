#pragma once

#include "engine/core/Color.h"
#include "game/battle/skill/OnHitEffect.h"

// The effects that change what a creep is or whom it fights for. No boss is changed. Chances are in percent.

namespace game {

class ActorData;

/// May turn a creep to the damager's side, tinted and in a hurry. Each level adds `Probability` again.
class ChangeTarget final : public OnHitEffect {
public:
    static void Describe(engine::Fields<ChangeTarget>& fields);

    void Init() override { _currentProbability = Probability; }
    bool CanImproveWithDifferentEffect(const OnHitEffect& other) const override;
    void ImproveWithDifferentEffect(const OnHitEffect& other) override;
    std::shared_ptr<OnHitEffect> Clone() const override;

    float Probability = 50.0f;
    float SpeedMultiplier = 2.0f;
    engine::Color Color = engine::kRed;

private:
    bool Act(TroopActor& target, TroopActor& damager, int skillLevel) override;

    float _currentProbability = 0.0f;
};

/// Raises the chance of each `ChangeTarget` that the hero already has.
class ChangeTargetChance final : public OnHitEffect {
public:
    static void Describe(engine::Fields<ChangeTargetChance>& fields);

    float ChanceIncrease = 2.0f;
};

/// A creep that the hit has killed may leave others behind, who fight for the damager.
class ChanceToSpawnEnemyOnDeathHitEffect final : public OnHitEffect {
public:
    static void Describe(engine::Fields<ChanceToSpawnEnemyOnDeathHitEffect>& fields);

    float Probability = 50.0f;
    int Count = 1;
    const ActorData* ActorToSpawn = nullptr;
    bool DontAllowActorToSpawnSameActor = true;
    engine::Color Color = engine::kRed;

private:
    bool Act(TroopActor& target, TroopActor& damager, int skillLevel) override;

    void Raise(engine::Vec3 grave, int formerTeam) const;
};

/// Makes an ice giant of a creep, once in its life.
class IcyWhip final : public OnHitEffect {
public:
    static void Describe(engine::Fields<IcyWhip>& fields);

    engine::Color IceCreepColor{0.0f, 1.0f, 1.0f, 1.0f};
    float IceCreepSizeMultiplier = 2.0f;
    float IceCreepHpMultiplier = 2.0f;
    float IceCreepDmgMultiplier = 2.0f;

private:
    bool Act(TroopActor& target, TroopActor& damager, int skillLevel) override;
};

/// Tints a creep, to mark what another effect has done to it.
class TargetColorChange final : public OnHitEffect {
public:
    static void Describe(engine::Fields<TargetColorChange>& fields);

    engine::Color Color = engine::kRed;

private:
    bool Act(TroopActor& target, TroopActor& damager, int skillLevel) override;
};

} // namespace game
