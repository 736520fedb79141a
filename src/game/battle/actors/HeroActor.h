#pragma once

#include "game/battle/actors/SkillStats.h"
#include "game/battle/actors/TroopActor.h"

namespace engine {
class Animator;
}

namespace game {

class HeroCombatBehaviour;
class HeroData;

/// A hero on its castle. It fires on its own, and grows with the skills chosen during the battle.
class HeroActor final : public TroopActor {
public:
    static void Describe(engine::Fields<HeroActor>& fields);

    void Init(const ActorData& actorData, int teamId, int level) override;
    void OnUpdate(float deltaTime) override;

    /// Also opens the hero's Ascension skills at a set skill level, and its Epic skills after an Ascension skill.
    void SkillUpgrade(const SkillData& skillData) override;

    /// An effect that the hero already has goes up a level; a new one is copied, so `hitEffect` is left as it is.
    void AddHitEffect(std::shared_ptr<const OnHitEffect> hitEffect);
    const std::vector<LeveledHitEffect>& OnHitEffects() const { return _onHitEffects; }

    /// Null when `Data` is not a hero's.
    const HeroData* GetHeroData() const { return _heroData; }
    const SkillStats& GetSkillStats() const { return *_skillStats; }

    /// 1, and one more for each skill received.
    int SkilledLevel() const { return _skilledLevel; }

    bool HasTargetsInRange() const { return _hasTargetsInRange; }
    engine::Ref<HeroCombatBehaviour> CombatBehaviour() const { return combatBehaviour; }
    const engine::Transform& ProjectileSpawnPos() const { return *projectileSpawnPos; }

    void AttackAnimTrigger();

    /// 0.2 is a fifth faster. A hero is never slowed to less than a tenth.
    void ChangeAttackSpeed(float changeMultiplier);

    // In percent, for each shot.
    int AttackCastleChance = 0;
    int HotZoneChance = 0;

    /// With the skill and the new skill level.
    engine::Event<const SkillData&, int> OnSkilledLevelUp;

    // Only the opponent's heroes raise these two. The player's tell `SkillService`.
    engine::Event<const HeroData&> AddEpicSkills;
    engine::Event<const HeroData&> AddAscensionSkills;

    /// One less the seconds until the next attack, so below 0 early in a long wait.
    engine::Callback<float> OnAttackFill;

private:
    void OnDestroy() override;

    void OpenRareSkills(const SkillData& latestSkill);

    engine::Ref<engine::Transform> projectileSpawnPos;
    engine::Ref<HeroCombatBehaviour> combatBehaviour;
    engine::Ref<engine::ParticleSystem> upgradeEffect;
    engine::Ref<engine::Animator> visualAnim;

    const HeroData* _heroData = nullptr;
    std::optional<SkillStats> _skillStats;
    int _skilledLevel = 1;
    bool _hasTargetsInRange = false;
    std::vector<LeveledHitEffect> _onHitEffects;
};

} // namespace game
