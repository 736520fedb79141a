/*
 * Keeps the skills that can still be taken in a battle and those already taken. `SetUp` fills the
 * pool from the heroes' lists, `Offerable` filters it by required skills, and `Take` moves one
 * copy over to the taken ones.
 */
#include "game/battle/skill/SkillPool.h"

#include <algorithm>

#include "game/battle/GameConfig.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/skill/SkillData.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/upgrades/HeroData.h"

using namespace engine;

namespace game {
namespace {

bool Qualifies(const SkillData& skill, const HeroActor& hero) {
    const bool mustBeEarned = skill.ItemRarity == ItemRarity::Epic || skill.ItemRarity == ItemRarity::Ascension;
    return skill.RequiredGameLevel <= Service::Level().CurrentLevelNo() &&
           (!mustBeEarned || hero.SkilledLevel() >= ConfigsData::GameConfig()->MinLevelForEpicSkills);
}

} // namespace

// Refills only the available copies; what was taken stays until `Clear` and still meets
// requirements.
void SkillPool::SetUp(const std::vector<Ref<HeroActor>>& heroes) {
    _available.clear();
    for (const Ref<HeroActor>& hero : heroes) {
        for (const SkillData* skill : hero->GetHeroData()->HeroSkills) {
            if (Qualifies(*skill, *hero)) {
                AddCopies(*skill);
            }
        }
    }
}

// Skips `Qualifies`, so level limits do not apply here. Returns the last match, or null if the
// hero has none of that rarity.
const SkillData* SkillPool::Add(const HeroData& heroData, ItemRarity rarity) {
    const SkillData* last = nullptr;
    for (const SkillData* skill : heroData.HeroSkills) {
        if (skill->ItemRarity == rarity) {
            AddCopies(*skill);
            last = skill;
        }
    }
    return last;
}

SkillPool::Skills SkillPool::Offerable() const {
    const auto wasTaken = [this](const SkillData* skill) {
        return std::ranges::find(_selected, skill) != _selected.end();
    };
    Skills offerable = _available;
    // A skill without requirements passes, as `all_of` is true for an empty list.
    std::erase_if(offerable,
                  [&](const SkillData* skill) { return !std::ranges::all_of(skill->RequiredSkills, wasTaken); });
    return offerable;
}

// Removes a single copy, so 3 become 2. A skill not in the pool is still recorded as taken.
void SkillPool::Take(const SkillData& skill) {
    if (const auto copy = std::ranges::find(_available, &skill); copy != _available.end()) {
        _available.erase(copy);
    }
    _selected.push_back(&skill);
}

void SkillPool::Clear() {
    _available.clear();
    _selected.clear();
}

void SkillPool::AddCopies(const SkillData& skill) {
    _available.insert(_available.end(), static_cast<std::size_t>(skill.Amount), &skill);
}

} // namespace game
