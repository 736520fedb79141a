#pragma once

#include "game/battle/actors/ActorStats.h"
#include "game/battle/skill/OnHitEffect.h"

namespace game {

/// What the two effects that multiply a stat of the target share. Their percentages are fractions.
class StatHitEffect : public OnHitEffect {
public:
    static void Describe(engine::Fields<StatHitEffect>& fields);

    bool IsStackable = false;
    BuffableStatType StatType = BuffableStatType::MoveSpeed;
    float CreepPercentChange = 0.0f;
    float HeroPercentChange = 0.0f;

protected:
    float PercentChangeFor(const TroopActor& target) const;
    std::shared_ptr<OnHitEffect> CopyStatChangeTo(std::shared_ptr<StatHitEffect> clone) const;
};

/// Lowers a stat for good: to (1 - p) to the power of the level.
class DebuffStat final : public StatHitEffect {
public:
    std::shared_ptr<OnHitEffect> Clone() const override;

private:
    bool Act(TroopActor& target, TroopActor& damager, int skillLevel) override;
};

/// Raises a stat, for a while or for good. The multiplier is 2 + p at the first level, not 1 + p.
class BuffStat final : public StatHitEffect {
public:
    static void Describe(engine::Fields<BuffStat>& fields);

    std::shared_ptr<OnHitEffect> Clone() const override;

    bool UseDuration = false;
    float Duration = 2.0f;
    bool MultiplyChangeBySkillLevel = true;

private:
    bool Act(TroopActor& target, TroopActor& damager, int skillLevel) override;
};

} // namespace game
