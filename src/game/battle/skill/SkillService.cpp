/*
 * Turns the skill pool into weighted offers and passes each choice on to the pool and the player's
 * castle. Set-up and the two add methods fill the pool, GetRandomSkills draws from a copy of what
 * can be offered, and only OnSkillChosen uses up a copy. The current ascension skill is forgotten
 * at set-up and at each offer.
 */
#include "game/battle/skill/SkillService.h"

#include "engine/core/Random.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/skill/SkillData.h"
#include "game/frame/configs/ConfigsData.h"

using namespace engine;

namespace game {
namespace {

int WeightOf(const SkillData& skill) {
    return std::max(skill.Probability, 1);
}

// Needs at least one candidate. With weights 3 and 1, a roll of 0 to 2 gives the first skill and 3
// the second.
const SkillData* DrawByWeight(const SkillService::Skills& candidates) {
    int total = 0;
    for (const SkillData* skill : candidates) {
        total += WeightOf(*skill);
    }
    int rest = Random().Range(0, total);
    for (const SkillData* skill : candidates) {
        rest -= WeightOf(*skill);
        if (rest < 0) {
            return skill;
        }
    }
    return candidates.front();
}

} // namespace

SkillService& Service::Skills() {
    return Get<SkillService>();
}

SkillService::SkillService() : _allSkills(ConfigsData::SkillsConfigs()->Configs()) {}

void SkillService::SetUpAvailableSkills(const std::vector<Ref<HeroActor>>& heroActors) {
    _currentAscensionSkill = nullptr;
    _pool.SetUp(heroActors);
}

void SkillService::AddAscensionSkills(const HeroData& heroData) {
    if (const SkillData* added = _pool.Add(heroData, ItemRarity::Ascension)) {
        _currentAscensionSkill = added;
    }
}

void SkillService::AddEpicSkills(const HeroData& heroData) {
    _pool.Add(heroData, ItemRarity::Epic);
}

SkillService::Skills SkillService::GetRandomSkills(int count) {
    _currentAscensionSkill = nullptr;
    Skills candidates = _pool.Offerable();
    if (count >= std::ssize(candidates)) {
        return candidates;
    }
    Skills offer;
    while (std::ssize(offer) < count && !candidates.empty()) {
        offer.push_back(DrawByWeight(candidates));
        // Drops every copy of the drawn skill, so the offer can be shorter than `count`: four
        // copies of one skill and a count of 3 give one entry.
        std::erase(candidates, offer.back());
    }
    return offer;
}

void SkillService::OnSkillChosen(const SkillData& skill) {
    _pool.Take(skill);
    Service::Battle().PlayerCastle()->HeroSkillUpgrade(skill);
}

} // namespace game
