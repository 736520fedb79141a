/*
 * Tracks a hero's growth through a battle. A skill first changes the stats and the on-hit effects,
 * then raises the skill level, and the new level decides whether rarer skills open. Init has to
 * come first, since it creates the skill stats that SkillUpgrade writes to.
 */
#include "game/battle/actors/HeroActor.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/actors/HeroCombatBehaviour.h"
#include "game/battle/skill/OnHitEffect.h"
#include "game/battle/skill/SkillData.h"
#include "game/battle/skill/SkillService.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/upgrades/HeroData.h"

using namespace engine;

namespace game {
namespace {

constexpr float kSlowestAttackFactor = 0.1f;

} // namespace

void HeroActor::Describe(Fields<HeroActor>& fields) {
    fields.Inherit<TroopActor>();
    fields.Add("projectileSpawnPos", &HeroActor::projectileSpawnPos);
    fields.Add("combatBehaviour", &HeroActor::combatBehaviour).Optional();
    fields.Add("upgradeEffect", &HeroActor::upgradeEffect);
    fields.Add("visualAnim", &HeroActor::visualAnim);
}

void HeroActor::Init(const ActorData& actorData, int teamId, int level) {
    _skilledLevel = 1;
    _onHitEffects.clear();
    TroopActor::Init(actorData, teamId, level);
    _heroData = dynamic_cast<const HeroData*>(&actorData);
    _skillStats.emplace(*this);
}

void HeroActor::OnUpdate(float deltaTime) {
    if (IsFighting()) {
        // Outside a fight the flag keeps its last value.
        _hasTargetsInRange =
            Service::Battle().GetEnemyManager()->IsAnyTargetInRange(*this, GetActorStats().AttackRange);
        TroopActor::OnUpdate(deltaTime);
    }
}

void HeroActor::SkillUpgrade(const SkillData& skillData) {
    if (!skillData.Skills.empty()) {
        _skillStats->UpgradeSkill(skillData);
        for (const SkillInfo& info : skillData.Skills) {
            if (info.HitEffect) {
                AddHitEffect(info.HitEffect);
            }
        }
        upgradeEffect->Play();
    }
    // Raised for a skill with an empty list too, and with the level already increased, so the
    // first skill after Init reports 2.
    OnSkilledLevelUp.Raise(skillData, ++_skilledLevel);
    OpenRareSkills(skillData);
}

void HeroActor::AddHitEffect(std::shared_ptr<const OnHitEffect> hitEffect) {
    // Effects already held are improved before a new one is added, so a fresh copy is not improved
    // by its own asset.
    for (const LeveledHitEffect& held : _onHitEffects) {
        if (held.effect->CanImproveWithDifferentEffect(*hitEffect)) {
            held.effect->ImproveWithDifferentEffect(*hitEffect);
        }
    }
    // Compared by the shared asset, since the held effect itself is the hero's own copy and would
    // not match.
    const auto same = std::ranges::find(_onHitEffects, hitEffect, &LeveledHitEffect::asset);
    if (same != _onHitEffects.end()) {
        ++same->level;
    } else {
        std::shared_ptr<OnHitEffect> own = hitEffect->Copy();
        own->Init();
        _onHitEffects.push_back({std::move(hitEffect), std::move(own)});
    }
}

void HeroActor::AttackAnimTrigger() {
    visualAnim->SetTrigger("Attack");
}

void HeroActor::ChangeAttackSpeed(float changeMultiplier) {
    // Changes compound: 0.2 applied twice gives 1.2 times 1.2, or 1.44. The floor keeps the factor
    // positive, so -0.95 multiplies by 0.1 and not by 0.05.
    GetActorStats().BaseAttackSpeed *= std::max(1.0f + changeMultiplier, kSlowestAttackFactor);
}

void HeroActor::OnDestroy() {
    // The list is emptied before the first OnEnd, so an effect that reaches back into it cannot
    // disturb this loop.
    for (const LeveledHitEffect& held : std::exchange(_onHitEffects, {})) {
        held.effect->OnEnd();
    }
}

void HeroActor::OpenRareSkills(const SkillData& latestSkill) {
    const int threshold = ConfigsData::GameConfig()->MinLevelForEpicSkills;
    const bool isPlayers = TeamId() == Service::Battle().PlayerCastle()->TeamId();
    // With a threshold of 5, the fourth skill after Init gets here. An Ascension skill that brings
    // the hero to exactly this level opens no Epic skills, but a later one does.
    if (_skilledLevel == threshold) {
        isPlayers ? Service::Skills().AddAscensionSkills(*_heroData) : AddAscensionSkills.Raise(*_heroData);
    } else if (_skilledLevel > threshold && latestSkill.ItemRarity == ItemRarity::Ascension) {
        isPlayers ? Service::Skills().AddEpicSkills(*_heroData) : AddEpicSkills.Raise(*_heroData);
    }
}

} // namespace game
