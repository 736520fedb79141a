/*
 * Turns a hit into a stat multiplier on a target that is still alive. Both effects pick the hero
 * or the creep percentage by the kind of target and work the skill level into one multiplier. They
 * then hand it to the target along with the damager's data. A debuff goes straight to the target's
 * stats, while a buff can go through a timed status effect instead.
 */
#include "game/battle/skill/StatHitEffects.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "game/battle/actors/TroopActor.h"
#include "game/battle/status_effect/StatusEffects.h"

using namespace engine;

namespace game {

void StatHitEffect::Describe(Fields<StatHitEffect>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("IsStackable", &StatHitEffect::IsStackable);
    fields.Add("StatType", &StatHitEffect::StatType).Required();
    fields.Add("CreepPercentChange", &StatHitEffect::CreepPercentChange);
    fields.Add("HeroPercentChange", &StatHitEffect::HeroPercentChange);
}

float StatHitEffect::PercentChangeFor(const TroopActor& target) const {
    return IsHero(target) ? HeroPercentChange : CreepPercentChange;
}

// The caller passes in a new object of its own class, so the result keeps its concrete type. A
// field added to StatHitEffect needs a line here too, or clones carry its default.
std::shared_ptr<OnHitEffect> StatHitEffect::CopyStatChangeTo(std::shared_ptr<StatHitEffect> clone) const {
    clone->IsStackable = IsStackable;
    clone->StatType = StatType;
    clone->CreepPercentChange = CreepPercentChange;
    clone->HeroPercentChange = HeroPercentChange;
    return clone;
}

std::shared_ptr<OnHitEffect> DebuffStat::Clone() const {
    return CopyStatChangeTo(std::make_shared<DebuffStat>());
}

bool DebuffStat::Act(TroopActor& target, TroopActor& damager, int skillLevel) {
    if (target.IsDead()) {
        return false;
    }
    // The levels compound: a change of 0.2 leaves 0.8 of the stat at level 1 and 0.64 at level 2.
    const float multiplier = std::pow(1.0f - PercentChangeFor(target), static_cast<float>(skillLevel));
    target.AddStatBuff(StatType, damager.Data(), multiplier, IsStackable);
    return true;
}

void BuffStat::Describe(Fields<BuffStat>& fields) {
    fields.Inherit<StatHitEffect>();
    fields.Add("UseDuration", &BuffStat::UseDuration);
    fields.Add("Duration", &BuffStat::Duration).Above(0.0f);
    fields.Add("MultiplyChangeBySkillLevel", &BuffStat::MultiplyChangeBySkillLevel);
}

std::shared_ptr<OnHitEffect> BuffStat::Clone() const {
    return CopyStatChangeTo(std::make_shared<BuffStat>());
}

bool BuffStat::Act(TroopActor& target, TroopActor& damager, int skillLevel) {
    if (target.IsDead()) {
        return false;
    }
    const float change = 1.0f + PercentChangeFor(target) * static_cast<float>(skillLevel);
    const float multiplier = 1.0f + change * LevelFactor(MultiplyChangeBySkillLevel, skillLevel);
    // A timed buff is left to its status effect to end. The other branch adds the multiplier
    // directly, and nothing in this class takes it off again.
    if (UseDuration) {
        target.ApplyStatusEffect(
            std::make_shared<BuffEffect>(*this, StatType, Duration, multiplier, damager.Data(), IsStackable));
    } else {
        target.AddStatBuff(StatType, damager.Data(), multiplier, IsStackable);
    }
    return true;
}

} // namespace game
