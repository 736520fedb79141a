#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "game/battle/actors/BaseActor.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace game {

class CastleAI;
class CastleData;
class HeroActor;
class HeroData;
class SkillData;

/// What each side defends. It carries the side's heroes and ticks them; its health shows on the HUD.
class CastleActor final : public BaseActor {
public:
    static void Describe(engine::Fields<CastleActor>& fields);

    CastleActor();
    ~CastleActor() override;

    /// The player's gets the equipped heroes, the opponent's those of the level.
    void Init(const ActorData& actorData, int teamId, int level) override;
    void OnUpdate(float deltaTime) override;

    float ApplyDamage(const DamageData& damage) override;
    void ApplyHeal(int hp, bool shouldIncreaseMaxHealthWhenFull) override;

    // Each scales its health and fills it. A wave's multiplier of exactly 1 leaves it alone.
    void ApplyStatsMultiplier(float multiplier);
    void ApplyAHLMultiplier() { ScaleHealth(AHLMultiplier()); }

    /// Shakes harder and harder, and falls apart.
    void DestroyCastle();

    /// In the order of their places.
    const std::vector<engine::Ref<HeroActor>>& Heroes() const { return _heroes; }
    std::vector<int> GetHeroesLevel() const;

    /// The levels that the opponent's heroes are to have, in any order. It comes before `Init`.
    void AssingHeroesLevel(std::vector<int> heoresLevels);

    /// On the place whose turn it is.
    engine::Ref<HeroActor> SpawnHero(const HeroData& heroData, int level);

    /// The first hero who has the skill; empty if none does.
    engine::Ref<HeroActor> GetHeroFromSkill(const SkillData& skill) const;
    void HeroSkillUpgrade(const SkillData& skill);

    /// The average level of the player's heroes; 1 without any.
    float AHL() const { return _averageHeroLevel; }

    /// Null on the player's castle.
    CastleAI* GetCastleAI() const { return _castleAI.get(); }
    const CastleData* GetCastleData() const;

    static void Shuffle(std::span<int> array);

private:
    void ShowDamageText(const DamageData& damage, int targetDamage, bool wasCritical) override;
    void DeathFx() override;

    bool IsPlayers() const;
    void SpawnPlayerHeroes();
    void SpawnEnemyHeroes();
    int CalculateEnemyHeroLevel(std::size_t index) const;

    void ShakeCamera(int damageValue) const;
    void RefreshLowHealthFx();
    void FlashWalls();

    std::vector<engine::Ref<engine::Transform>> heroSpawnPositions;
    engine::Ref<engine::SpriteRenderer> castleMesh;
    std::vector<engine::Color> castleColors;
    engine::Template<engine::ParticleSystem> destroyFx;
    engine::Ref<engine::ParticleSystem> healFx;
    engine::Ref<engine::ParticleSystem> lowHPFx;
    engine::Ref<engine::ParticleSystem> hitFx;
    engine::Ref<engine::SpriteRenderer> castleSprite;
    float highlightDuration = 0.2f;
    float targetTint = 0.8f;
    float _damageHighOffsetMultiplier = 2.25f;
    float _damageWidthOffsetMultiplier = 0.0f;
    float _hitFxOffset = 0.5f;

    std::vector<engine::Ref<HeroActor>> _heroes;
    float _averageHeroLevel = 0.0f;
    std::unique_ptr<CastleAI> _castleAI;
    std::size_t _spawnIndex = 0;
    std::vector<int> _heoresLevels;
    engine::Tween castleSpriteTween;
};

} // namespace game
