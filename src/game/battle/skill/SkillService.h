#pragma once

#include "game/battle/skill/SkillPool.h"
#include "game/frame/services/Service.h"

namespace game {

/// Draws the player's skill offers and applies the choices.
class SkillService final : public IService {
public:
    using Skills = SkillPool::Skills;

    SkillService();

    const Skills& AllSkills() const { return _allSkills; }

    /// Of the running battle, one entry for each copy.
    const Skills& AvailableSkills() const { return _pool.Available(); }

    /// Of every battle since the game was started.
    const Skills& SelectedSkills() const { return _pool.Selected(); }

    /// The ascension skill that has entered the pool since the latest offer, or null.
    const SkillData* CurrentAscensionSkill() const { return _currentAscensionSkill; }

    void SetUpAvailableSkills(const std::vector<engine::Ref<HeroActor>>& heroActors);
    void AddAscensionSkills(const HeroData& heroData);
    void AddEpicSkills(const HeroData& heroData);

    /// Drawn by weight and without repeats. With no more than `count` copies to offer, it is all of them.
    Skills GetRandomSkills(int count);

    void OnSkillChosen(const SkillData& skill);
    void ClearData() { _pool.Clear(); }

private:
    Skills _allSkills;
    SkillPool _pool;
    const SkillData* _currentAscensionSkill = nullptr;
};

} // namespace game
