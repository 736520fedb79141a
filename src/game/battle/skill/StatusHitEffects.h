#pragma once

#include "game/battle/skill/OnHitEffect.h"

// The effects that put a status effect on a living foe. Their percentages are fractions, and a chance is in percent.

namespace game {

/// A poison or a burn that deals a share of the hero's damage every second.
class DamageOverTime final : public OnHitEffect {
public:
    static void Describe(engine::Fields<DamageOverTime>& fields);

    void Init() override { _currentDuration = Duration; }
    bool CanImproveWithDifferentEffect(const OnHitEffect& other) const override;
    void ImproveWithDifferentEffect(const OnHitEffect& other) override;

    float HeroDamagePercent = 0.0f;
    float Duration = 0.0f;
    bool ScaleDamageWithSkillLevel = false;
    bool ScaleDurationWithSkillLevel = false;

private:
    bool Act(TroopActor& target, TroopActor& damager, int skillLevel) override;

    float _currentDuration = 0.0f;
};

/// Lengthens each `DamageOverTime` that the hero already has.
class PoisonImprove final : public OnHitEffect {
public:
    static void Describe(engine::Fields<PoisonImprove>& fields);

    float AddDuration = 0.0f;
};

/// Slows walking and attacking, by more at each level. A slow-down of 0 leaves that kind of troop alone.
class Freeze final : public OnHitEffect {
public:
    static void Describe(engine::Fields<Freeze>& fields);

    float CreepSlowDownPercent = 0.0f;
    float HeroSlowDownPercent = 0.0f;
    float Duration = 0.0f;

private:
    bool Act(TroopActor& target, TroopActor& damager, int skillLevel) override;
};

/// May stop a creep in its tracks, unless it is a boss.
class Stun final : public OnHitEffect {
public:
    static void Describe(engine::Fields<Stun>& fields);

    void Init() override { _currentChance = Chance; }

    int Chance = 0;
    float Duration = 2.0f;
    bool ScaleChanceWithSkillLevel = false;
    bool ScaleDurationWithSkillLevel = false;

private:
    bool Act(TroopActor& target, TroopActor& damager, int skillLevel) override;

    int _currentChance = 0;
};

/// Every hit that a creep survives is one blast among its own side when it dies.
class Combustion final : public OnHitEffect {
public:
    static void Describe(engine::Fields<Combustion>& fields);

    float HeroDamagePercent = 0.0f;
    float areaRadius = 2.0f;

private:
    bool Act(TroopActor& target, TroopActor& damager, int skillLevel) override;
};

} // namespace game
