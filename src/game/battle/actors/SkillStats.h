#pragma once

#include "engine/core/OrderedMap.h"

namespace game {

class HeroActor;
class SkillData;

/// The skills that one hero has received in this battle. It adds each one's changes straight into the hero's stats.
class SkillStats {
public:
    explicit SkillStats(HeroActor& heroActor) : _heroActor(heroActor) {}

    /// A percentage is one of the hero's own table at its level, so a repeated skill adds the same each time.
    void UpgradeSkill(const SkillData& skillData);
    bool IsSkillEquipped(const SkillData& skillData) const { return _skillLevels.Contains(&skillData); }

private:
    void ApplySkillEffects(const SkillData& skillData);

    HeroActor& _heroActor;
    engine::OrderedMap<const SkillData*, int> _skillLevels;
};

} // namespace game
