/*
 * Gives a castle its health, its heroes and its feedback. `Init` spawns the heroes: the player's
 * come from the saved team, the enemy's from the level through a `CastleAI`, with levels handed
 * over beforehand by `AssingHeroesLevel`. After that `OnUpdate` ticks the heroes, skill choices
 * reach their owner through `HeroSkillUpgrade`, and damage or healing drives the camera, the wall
 * flash, the smoke of effects and the HUD. `DestroyCastle` ends it with a shake, after which the
 * object is switched off and the final effect plays.
 */
#include "game/battle/CastleActor.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleAI.h"
#include "game/battle/DifficultyManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/actors/PooledFx.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelData.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/upgrades/CastleData.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/cameras/CameraService.h"
#include "game/ui/feedback/FeedbackConfig.h"
#include "game/ui/hud/DamageView.h"
#include "game/ui/progress_bar/BattleProgressBar.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

constexpr std::size_t kHeroPlaces = PlayerService::kTeamSize;
constexpr float kHitFxHeight = 0.2f;
constexpr float kFirstTremor = 0.1f;
constexpr float kTremorDuration = 0.05f;

} // namespace

void CastleActor::Describe(Fields<CastleActor>& fields) {
    fields.Inherit<BaseActor>();
    fields.Add("heroSpawnPositions", &CastleActor::heroSpawnPositions)
        .Required()
        .Check([](const auto& places) { return places.size() == kHeroPlaces; }, "must have three places");
    fields.Add("castleMesh", &CastleActor::castleMesh);
    fields.Add("castleColors", &CastleActor::castleColors)
        .Required()
        .Check([](const auto& colors) { return colors.size() == 2; }, "must have one for each team");
    fields.Add("destroyFx", &CastleActor::destroyFx).Optional();
    fields.Add("healFx", &CastleActor::healFx);
    fields.Add("lowHPFx", &CastleActor::lowHPFx);
    fields.Add("hitFx", &CastleActor::hitFx);
    fields.Add("castleSprite", &CastleActor::castleSprite);
    fields.Add("highlightDuration", &CastleActor::highlightDuration).AtLeast(0.0f);
    fields.Add("targetTint", &CastleActor::targetTint).Between(0.0f, 1.0f);
    fields.Add("damageHighOffsetMultiplier", &CastleActor::_damageHighOffsetMultiplier);
    fields.Add("damageWidthOffsetMultiplier", &CastleActor::_damageWidthOffsetMultiplier);
    fields.Add("hitFxOffset", &CastleActor::_hitFxOffset);
}

CastleActor::CastleActor() = default;

CastleActor::~CastleActor() = default;

void CastleActor::Init(const ActorData& actorData, int teamId, int level) {
    // Comes first because the steps below ask for the team and change the stats.
    BaseActor::Init(actorData, teamId, level);
    const LevelData& levelData = Service::Level().CurrentLevelData();
    // The level sets the hit points in place of the castle's own data, so the health is built anew
    // from the changed stat on the next line.
    GetActorStats().BaseHealth = IsPlayers() ? levelData.PlayerCastleHp : levelData.EnemyCastleHp;
    _health = Health(GetActorStats().Health());
    castleMesh->SetColor(castleColors.at(static_cast<std::size_t>(teamId)));
    SetUpHealthBar();
    IsPlayers() ? SpawnPlayerHeroes() : SpawnEnemyHeroes();
    _wasInitialized = true;
}

bool CastleActor::IsPlayers() const {
    return TeamId() == BattleService::kPlayerTeam;
}

// Null if the castle was initialised with another kind of data. `RefreshLowHealthFx` uses the
// result unchecked, so `Init` has to be given a `CastleData`.
const CastleData* CastleActor::GetCastleData() const {
    return dynamic_cast<const CastleData*>(Data());
}

void CastleActor::SpawnPlayerHeroes() {
    int levels = 0;
    for (const HeroData* hero : Service::Player().Team()) {
        if (hero != nullptr) {
            // A save may have a locked hero in the team.
            levels += SpawnHero(*hero, std::max(Service::Upgrades().GetUpgradeLevel(*hero), 1))->Level();
        }
        // Moves on for an empty slot too, so each hero keeps the place of its slot: a team with a
        // gap in the middle stands on places 0 and 2.
        ++_spawnIndex;
    }
    // Averages over the heroes that were spawned, not over the slots: levels 3 and 6 give 4.5.
    // Without heroes it is 1, which avoids a division by zero.
    _averageHeroLevel = _heroes.empty() ? 1.0f : static_cast<float>(levels) / static_cast<float>(_heroes.size());
}

void CastleActor::SpawnEnemyHeroes() {
    _castleAI = std::make_unique<CastleAI>();
    for (const HeroData* heroData : _castleAI->Initialize(*this)) {
        if (heroData != nullptr) {
            // A winning streak would lift it past the end of its tables, where it has no stats at all.
            const int level = std::min(CalculateEnemyHeroLevel(_spawnIndex), heroData->LevelCount());
            Transform& hero = SpawnHero(*heroData, level)->GetTransform();
            hero.SetLocalRotation(GetTransform().Rotation());
            // The negative x mirrors the hero, so that it faces the other way from the player's.
            hero.SetLocalScale({-1.0f, 1.0f, 1.0f});
        }
        ++_spawnIndex;
    }
    // Has to wait until the heroes are spawned, because the AI listens to their events and fills
    // its pool from them.
    _castleAI->SetUpAvailableSkills(_heroes);

    const LevelData& levelData = Service::Level().CurrentLevelData();
    // A level uses either the difficulty counter or its own fixed penalty, not both.
    if (levelData.UseDCPenalty) {
        _castleAI->AddDCAttackSpeedPenaltyToHeroes();
    } else {
        _castleAI->AddAttackSpeedPenaltyToHeroes(levelData.EnemyHeroAttackSpeedPenalty);
    }
}

// A place beyond the assigned levels starts from 1, as happens when the player has fewer heroes
// than the enemy. With the difficulty counter in use, level 4 and a counter of 2 give 6, while a
// counter of -5 is held at 1.
int CastleActor::CalculateEnemyHeroLevel(std::size_t index) const {
    const int level = index < _heoresLevels.size() ? _heoresLevels[index] : 1;
    if (!Service::Level().CurrentLevelData().UseDCPenalty) {
        return level;
    }
    return std::max(level + Service::Battle().GetDifficultyManager().CurrentDC(), 1);
}

Ref<HeroActor> CastleActor::SpawnHero(const HeroData& heroData, int level) {
    const Ref<HeroActor> hero = Instantiate(heroData.ActorPrefab.As<HeroActor>(), GetTransform());
    // Set in world space after parenting, so the hero stands exactly on its marker. It reads
    // `_spawnIndex`, which the caller must advance only afterwards.
    hero->GetTransform().SetPosition(heroSpawnPositions[_spawnIndex % kHeroPlaces]->Position());
    hero->Init(heroData, TeamId(), level);
    _heroes.push_back(hero);
    return hero;
}

void CastleActor::ApplyStatsMultiplier(float multiplier) {
    if (multiplier != 1.0f) {
        ScaleHealth(multiplier);
    }
}

std::vector<int> CastleActor::GetHeroesLevel() const {
    std::vector<int> levels;
    // In spawning order and without gaps: a team with an empty slot gives two levels, not three.
    std::ranges::transform(_heroes, std::back_inserter(levels), &HeroActor::Level);
    return levels;
}

void CastleActor::AssingHeroesLevel(std::vector<int> heoresLevels) {
    _heoresLevels = std::move(heoresLevels);
    // The enemy gets the same set of levels as the player, but not necessarily at the same places.
    Shuffle(_heoresLevels);
}

void CastleActor::Shuffle(std::span<int> array) {
    // Walks from the back and swaps each element with one at or before it; drawing up to `i + 1`
    // lets an element stay where it is. The index is signed so that an empty span starts at -1 and
    // skips the loop.
    for (int i = static_cast<int>(array.size()) - 1; i > 0; --i) {
        std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(Random().Range(0, i + 1))]);
    }
}

Ref<HeroActor> CastleActor::GetHeroFromSkill(const SkillData& skill) const {
    const auto owner = std::ranges::find_if(_heroes, [&skill](const Ref<HeroActor>& hero) {
        // Compares addresses, so the skill must be the very object in the hero's list; an equal
        // copy would find no owner.
        return std::ranges::count(hero->GetHeroData()->HeroSkills, &skill) > 0;
    });
    return owner != _heroes.end() ? *owner : Ref<HeroActor>();
}

void CastleActor::HeroSkillUpgrade(const SkillData& skill) {
    if (!_wasInitialized) {
        Log().Warning("Heroes Missing");
    } else if (const Ref<HeroActor> hero = GetHeroFromSkill(skill)) {
        hero->SkillUpgrade(skill);
    }
}

void CastleActor::OnUpdate(float deltaTime) {
    // `BattleService::OnUpdate` checks the state once for both castles. This check holds back the
    // second one if the state changed while the first was being updated.
    if (Service::GameFlow().State() == GameState::Gameplay) {
        for (const Ref<HeroActor>& hero : _heroes) {
            hero->OnUpdate(deltaTime);
        }
    }
}

float CastleActor::ApplyDamage(const DamageData& damage) {
    const float applied = BaseActor::ApplyDamage(damage);
    // The killing blow skips this feedback.
    if (!IsDead()) {
        ShakeCamera(damage.DamageValue());
        RefreshLowHealthFx();
        FlashWalls();
    }
    return applied;
}

void CastleActor::ApplyHeal(int hp, bool shouldIncreaseMaxHealthWhenFull) {
    BaseActor::ApplyHeal(hp, shouldIncreaseMaxHealthWhenFull);
    healFx->Play();
    RefreshLowHealthFx();
    // The HUD may not be open, and the healing counts all the same.
    if (const Ref<GameplayWindow> hud = Service::UI().TryGetWindow<GameplayWindow>()) {
        hud->GetBattleProgressBar()->ShowHealing(HealthProgress(), IsPlayers());
    }
}

void CastleActor::ShakeCamera(int damageValue) const {
    const FeedbackConfig& config = *ConfigsData::Feedbacks();
    const auto damage = static_cast<float>(damageValue);
    // Weaker hits do not shake at all. With limits of 10 and 50, a hit of 5 is ignored and one of
    // 25 reads the curve at 0.5; above 50 the curve is asked for values beyond 1.
    if (damage >= config.CastleDamageShakeLimit.x) {
        const float intensity = config.CastleDamageIntensityCurve.Evaluate(damage / config.CastleDamageShakeLimit.y);
        Service::Camera().ShakeCamera(intensity, config.ShakeDuration, /*frequency=*/1.0f, config.ShakeEase);
    }
}

void CastleActor::RefreshLowHealthFx() {
    // Works in both directions: damage down to the limit starts the effect, and healing above it
    // stops the effect again.
    HealthProgress() <= GetCastleData()->MinHealthPercentToShowFX ? lowHPFx->Play() : lowHPFx->Stop();
}

void CastleActor::FlashWalls() {
    const auto tint = [this](float amount) { castleSprite->GetMaterial().SetFloat(Material::kFlashAmount, amount); };
    // Finishes a flash that is still running, so quick hits do not leave two tweens writing the
    // same value.
    castleSpriteTween.Kill(Ending::Complete);
    // Two loops of half the duration make one flash: with 0.2 the tint rises for 0.1 and falls
    // back to zero for 0.1.
    castleSpriteTween = TweenValue(this, 0.0f, targetTint, highlightDuration * 0.5f, tint).SetLoops(2, LoopType::Yoyo);
}

// Shows the number beside the health bar in the HUD rather than at the castle. Without a HUD the
// hit effect is left out too, because it is played at the end of this function.
void CastleActor::ShowDamageText(const DamageData& damage, int /*targetDamage*/, bool /*wasCritical*/) {
    const Ref<GameplayWindow> hud = Service::UI().TryGetWindow<GameplayWindow>();
    if (!hud) {
        return;
    }
    // This sign flips the number's vertical offset and the depth of the hit effect between the two
    // sides.
    const int outwards = IsPlayers() ? -1 : 1;
    const Camera& camera = *Service::Camera().Camera();
    const Vec3 offset(_damageWidthOffsetMultiplier, _damageHighOffsetMultiplier * static_cast<float>(outwards), 1.0f);
    const BattleProgressBar& bars = *hud->GetBattleProgressBar();
    const BattleProgressBar::ProgressInfo& side =
        IsPlayers() ? bars.PlayerHealthProgress() : bars.EnemyHealthProgress();

    DamageView& number =
        *Service::UI().ShowDamage(side.iconImage->GetTransform(), damage.DamageValue(), /*stackDamage=*/false);
    number.Setup(outwards);
    number.GetTransform().SetParent(Service::Level().CurrentLevelContainer()->GetTransform());
    // Placed after the change of parent, so the parent does not shift it. The camera's rotation
    // turns the offset into the camera's own directions, which keeps it the same on screen however
    // the camera is tilted.
    number.GetTransform().SetPosition(camera.ScreenToWorld(bars.GetTransform().Position()) +
                                      camera.GetTransform().Rotation() * offset);
    number.SetTextColor(ConfigsData::Feedbacks()->CastleDamageColor);
    number.SetTextFont(static_cast<float>(ConfigsData::Feedbacks()->CastleDamageFontSize));

    // With an offset of 0.5, the effect moves by -0.5 along forward for the player's castle and by
    // 0.5 for the enemy's.
    const Vec3 intoTheWall = kForward * (_hitFxOffset * static_cast<float>(outwards));
    hitFx->GetTransform().SetPosition(damage.TargetPoint() + kUp * kHitFxHeight + intoTheWall);
    hitFx->Play();
}

void CastleActor::DestroyCastle() {
    const GameConfig& config = *ConfigsData::GameConfig();
    // Remembered before the shaking starts, because the tremors move the castle itself.
    const Vec3 home = GetTransform().Position();
    const Shake shake{config.ShakeVibrato, static_cast<float>(config.ShakeRandomness), config.RandomnessMode};
    // Runs for each value of the tween below, which goes from the first tremor to the full
    // intensity, so the castle shakes in many short bursts of changing strength. The height stays
    // still.
    const auto tremble = [this, shake](float strength) {
        ShakePosition(GetTransform(), {strength, 0.0f, strength}, kTremorDuration, shake);
    };
    const auto fall = [this, home] {
        // The last tremor may still be running and would go on moving the castle, so it is killed
        // before the position is put back.
        KillTweens(GetTransform());
        GetTransform().SetPosition(home);
        // Must come before `DeathFx`, which does nothing while the object is active.
        Object().SetActive(false);
        DeathFx();
    };
    TweenValue(this, kFirstTremor, config.ShakeIntensity, config.CastleShakeDuration, tremble).OnComplete(fall);
}

void CastleActor::DeathFx() {
    // The effect is the castle itself in pieces. After a killing blow it waits for the end of the shake.
    if (!Object().IsActive()) {
        PlayPooledFx(destroyFx, GetTransform().Position(), GetTransform().Parent());
    }
}

} // namespace game
