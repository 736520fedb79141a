/*
 * Chooses skills for the enemy castle's heroes. The castle calls `Initialize` to learn which
 * heroes to spawn, then hands the spawned ones to `SetUpAvailableSkills`, which fills the pool.
 * When the battle service grants a choice, an offer is drawn from that pool, one skill is chosen,
 * taken out of it and passed back to the castle, which upgrades the hero that owns it.
 */
#include "game/battle/CastleAI.h"

#include "engine/core/Random.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/DifficultyManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/skill/SkillData.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelData.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/upgrades/HeroData.h"

using namespace engine;

namespace game {
namespace {

// The list must not be empty, since callers dereference the result.
auto PickAny(const CastleAI::Skills& skills) {
    return skills.begin() + Random().Range(0, static_cast<int>(skills.size()));
}

} // namespace

std::vector<const HeroData*> CastleAI::Initialize(CastleActor& castleActor) {
    _castleActor = castleActor;
    const LevelData& level = Service::Level().CurrentLevelData();
    return {level.LeftHero, level.MidHero, level.RightHero};
}

void CastleAI::SetUpAvailableSkills(const std::vector<Ref<HeroActor>>& heroes) {
    for (const Ref<HeroActor>& hero : heroes) {
        // The heroes' events widen the pool later in the battle, with the epic or ascension skills
        // of the hero concerned.
        hero->AddEpicSkills.Add(this, &CastleAI::AddEpicSkills);
        hero->AddAscensionSkills.Add(this, &CastleAI::AddAscensionSkills);
    }
    _pool.SetUp(heroes);
}

void CastleAI::AddEpicSkills(const HeroData& heroData) {
    _pool.Add(heroData, ItemRarity::Epic);
}

void CastleAI::AddAscensionSkills(const HeroData& heroData) {
    _pool.Add(heroData, ItemRarity::Ascension);
}

void CastleAI::AddAttackSpeedPenaltyToHeroes(float percent) {
    for (const Ref<HeroActor>& hero : _castleActor->Heroes()) {
        // 20 percent multiplies the speed by 0.8. A second call would work on the reduced speed.
        hero->GetActorStats().BaseAttackSpeed *= 1.0f - percent / 100.0f;
    }
}

void CastleAI::AddDCAttackSpeedPenaltyToHeroes() {
    const auto counter = static_cast<float>(Service::Battle().GetDifficultyManager().CurrentDC());
    for (const Ref<HeroActor>& hero : _castleActor->Heroes()) {
        // With a boost of 5 and a counter of 2 the change is 0.1; a counter below zero turns it
        // negative.
        hero->ChangeAttackSpeed(ConfigsData::GameConfig()->EnemyAttackSpeedBoostPerDC * counter / 100.0f);
    }
}

void CastleAI::SelectSkillAndUpgradeHero() {
    if (const Skills offer = GetRandomSkills(SkillPool::kOfferSize); !offer.empty()) {
        OnSkillChosen(*Choose(offer));
    }
}

CastleAI::Skills CastleAI::GetRandomSkills(int count) const {
    Skills candidates = _pool.Offerable();
    Skills offer;
    // Draws without putting back, from a copy, so the pool is untouched. A pool with fewer entries
    // than asked for gives a shorter offer, and an empty one gives none.
    while (std::ssize(offer) < count && !candidates.empty()) {
        const auto drawn = PickAny(candidates);
        offer.push_back(*drawn);
        candidates.erase(drawn);
    }
    return offer;
}

const SkillData* CastleAI::Choose(const Skills& offer) const {
    Skills ascensions = offer;
    std::erase_if(ascensions, [](const SkillData* skill) { return skill->ItemRarity != ItemRarity::Ascension; });
    if (!ascensions.empty()) {
        return *PickAny(ascensions);
    }
    return Service::Level().CurrentLevelContainer()->IsPro() ? ChooseForStrongestHero(offer) : *PickAny(offer);
}

const SkillData* CastleAI::ChooseForStrongestHero(const Skills& offer) const {
    std::vector<Ref<HeroActor>> heroes = _castleActor->Heroes();
    // Strongest first. The sort is stable, so heroes of equal level keep the order in which they
    // were spawned.
    std::ranges::stable_sort(heroes, std::greater(), &HeroActor::SkilledLevel);
    for (const Ref<HeroActor>& hero : heroes) {
        const Skills& own = hero->GetHeroData()->HeroSkills;
        // Searches in the order of the hero's own list, so of two offered skills the one listed
        // earlier there wins, whatever its place in the offer.
        if (const auto offered = std::ranges::find_first_of(own, offer); offered != own.end()) {
            return *offered;
        }
    }
    return offer.front();
}

void CastleAI::OnSkillChosen(const SkillData& skill) {
    _pool.Take(skill);
    _castleActor->HeroSkillUpgrade(skill);
}

} // namespace game
