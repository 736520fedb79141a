#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/skill/SkillPool.h"

namespace game {

class CastleActor;

/// The opponent's mind: it keeps a pool of its heroes' skills and picks one whenever it has earned a choice.
class CastleAI final : public engine::Tracked {
public:
    using Skills = SkillPool::Skills;

    /// Returns the level's left, middle and right hero; a place may be empty.
    std::vector<const HeroData*> Initialize(CastleActor& castleActor);

    void SetUpAvailableSkills(const std::vector<engine::Ref<HeroActor>>& heroes);
    void AddEpicSkills(const HeroData& heroData);
    void AddAscensionSkills(const HeroData& heroData);

    void AddAttackSpeedPenaltyToHeroes(float percent);

    /// Quickens or slows them by the difficulty counter.
    void AddDCAttackSpeedPenaltyToHeroes();

    /// From an offer of three: an ascension skill if there is one, else a pro backs its strongest hero and anyone else
    /// picks blindly.
    void SelectSkillAndUpgradeHero();

    /// Every copy is as likely as any other, so a skill may come twice.
    Skills GetRandomSkills(int count) const;
    void OnSkillChosen(const SkillData& skill);

    /// One entry for each copy.
    const Skills& AvailableSkills() const { return _pool.Available(); }
    const Skills& SelectedSkills() const { return _pool.Selected(); }

private:
    const SkillData* Choose(const Skills& offer) const;
    const SkillData* ChooseForStrongestHero(const Skills& offer) const;

    engine::Ref<CastleActor> _castleActor;
    SkillPool _pool;
};

} // namespace game
