/*
 * Carries a battle from the placing of two castles to its end. `CreateCastle` must come first,
 * then `StartBattle`, which needs an enemy manager assigned; from then on `OnUpdate` ticks the
 * manager and the castles while the game is in play. Castles report damage and death through their
 * events, which move the health bars and decide the battle. Experience arrives through `CollectXP`
 * or `AddXP` and is traded for skill choices, and `ClearAllData` takes the battle down.
 */
#include "game/battle/BattleService.h"

#include <numeric>

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleServiceConfig.h"
#include "game/battle/CastleAI.h"
#include "game/battle/CastleActor.h"
#include "game/battle/DifficultyManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/skill/SkillService.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/pool/PoolsService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelData.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/upgrades/CastleData.h"
#include "game/ui/cameras/CameraService.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

int Threshold(int xpIndex) {
    return ConfigsData::GameConfig()->GetSkillSelectionXP(xpIndex);
}

float Progress(int xp, int xpIndex) {
    return Clamp01(static_cast<float>(xp) / static_cast<float>(Threshold(xpIndex)));
}

/// Pays for a skill choice if there is enough.
bool TryTakeChoice(int& xp, int& xpIndex) {
    // Landing exactly on the threshold is enough.
    if (xp < Threshold(xpIndex)) {
        return false;
    }
    // The price is read with the old index, which then moves on. With thresholds of 5 and 8, 6
    // points leave 1, and that 1 counts towards 8.
    xp -= Threshold(xpIndex++);
    return true;
}

} // namespace

BattleService& Service::Battle() {
    return Get<BattleService>();
}

// Constructor and destructor are defined in this file because the header merely declares
// `DifficultyManager`, and `unique_ptr` needs the complete type to delete it.
BattleService::BattleService() : _difficultyManager(std::make_unique<DifficultyManager>()) {}

BattleService::~BattleService() = default;

// Any team other than the player's gets the enemy castle. The player's castle must exist, since
// its team is what the number is compared with.
Ref<CastleActor> BattleService::GetCastle(int teamID) const {
    return teamID == _playerCastle->TeamId() ? _playerCastle : _enemyCastle;
}

Ref<CastleActor> BattleService::GetOpponentCastle(int teamID) const {
    return teamID == _playerCastle->TeamId() ? _enemyCastle : _playerCastle;
}

Vec3 BattleService::GetOpponentSideMidPoint(int teamID) const {
    // Halving the position takes the world origin as the field's centre: a castle at x = 10 gives
    // x = 5.
    return GetOpponentCastle(teamID)->GetTransform().Position() * 0.5f;
}

void BattleService::CreateCastle() {
    const GameConfig& config = *ConfigsData::GameConfig();
    const LevelContainer& container = *Service::Level().CurrentLevelContainer();

    _playerCastle = PlaceCastle(config.PlayerCastlePrefab, "Player Castle", container.PlayerCastleTransform());
    InitCastle(*_playerCastle, kPlayerTeam);
    _enemyCastle = PlaceCastle(config.EnemyCastlePrefab, "Enemy Castle", container.EnemyCastleTransform());
    // Has to stand between the two `InitCastle` calls. The levels come from the player's heroes,
    // who are spawned by the first, and are used up by the second when it spawns the enemy's.
    _enemyCastle->AssingHeroesLevel(_playerCastle->GetHeroesLevel());
    InitCastle(*_enemyCastle, kEnemyTeam);

    Service::Skills().SetUpAvailableSkills(_playerCastle->Heroes());

    _gameplayWindow = Service::UI().TryGetWindow<GameplayWindow>();
    _gameplayWindow->SetUpHeroInfoItems(_playerCastle->Heroes());
    _gameplayWindow->UpdateHealthProgress(1.0f, /*isPlayer=*/true);
    _gameplayWindow->UpdateHealthProgress(1.0f, /*isPlayer=*/false);
}

Ref<CastleActor> BattleService::PlaceCastle(const Template<CastleActor>& prefab, const char* name,
                                            const Transform& place) {
    Transform& container = Service::Level().CurrentLevelContainer()->GetTransform();
    const Ref<CastleActor> castle = Instantiate(prefab, place.Position(), place.Rotation(), container);
    castle->Object().SetName(name);
    return castle;
}

void BattleService::InitCastle(CastleActor& castle, int teamId) {
    castle.Init(*ConfigsData::GameConfig()->CastleData, teamId, /*level=*/1);
    castle.OnDeath.Add(this, &BattleService::CastleDeadListner);
    castle.OnDamageTaken.Add(this, &BattleService::CastleDamageListner);
}

// A fallen castle comes through here on its death and again in `ClearAllData`, so it must be
// possible to remove a listener that is already gone.
void BattleService::StopListeningTo(CastleActor& castle) {
    castle.OnDeath.Remove(this, &BattleService::CastleDeadListner);
    castle.OnDamageTaken.Remove(this, &BattleService::CastleDamageListner);
}

void BattleService::StartBattle(const LevelData& levelData) {
    _levelData = &levelData;
    _playerXpIndex = _playerXP = _enemyXpIndex = _enemyXP = 0;
    for (const Ref<CastleActor>& castle : {_playerCastle, _enemyCastle}) {
        // Both castles get the multiplier of the wave that is current when the battle starts;
        // later waves do not apply theirs here.
        castle->ApplyStatsMultiplier(CurrentWave().StatsMultiplier);
        castle->ApplyAHLMultiplier();
    }
    StartNextWave();
    ShowPlayerExperience(0.0f);
}

const WaveData& BattleService::CurrentWave() const {
    // `at` throws if the current wave's number lies outside the level's list.
    return _levelData->Waves.at(static_cast<std::size_t>(Service::Level().CurrentWaveId()));
}

void BattleService::StartNextWave() {
    Log().Info("Start Next Wave");
    _enemyManager->StartNextWave(CurrentWave());
    // `GetLevelEndReward` counts the paid waves from this.
    LastWaveIndex = Service::Level().CurrentWaveId();
}

void BattleService::OnUpdate() {
    if (Service::GameFlow().State() != GameState::Gameplay) {
        return;
    }
    // The exchange empties the member as it reads it, so a castle that fell during a skill choice
    // decides the battle once, in the first update back in play. Nothing else is ticked in that
    // update.
    if (const Ref<CastleActor> fallen = std::exchange(_fallenCastle, {})) {
        EndWithFallOf(*fallen);
        return;
    }
    const float deltaTime = Time().DeltaTime();
    if (_enemyManager) {
        _enemyManager->OnUpdate(deltaTime);
    }
    for (const Ref<CastleActor>& castle : {_playerCastle, _enemyCastle}) {
        if (castle) {
            castle->OnUpdate(deltaTime);
        }
    }
}

void BattleService::CollectXP(Ref<Transform> xpTransform, int unitTeamId) {
    if (!IsUndecided()) {
        Service::Pools().Despawn(xpTransform);
        return;
    }
    // The bar's place is read once, at take-off, so the orb does not follow a camera that moves
    // during the flight.
    const Vec3 bar = _gameplayWindow->GetExperienceBar()->GetTransform().Position();
    const float duration = ConfigsData::BattleServiceConfig()->XPAnimationFlyDuration;
    // Captures copies, because it runs after this call has returned. If the battle is decided
    // while the orb is in the air, `AddXP` drops the point and the orb still goes back to its
    // pool.
    const auto land = [this, xpTransform, unitTeamId] {
        AddXP(1, unitTeamId);
        Service::Pools().Despawn(xpTransform);
    };
    TweenMove(xpTransform, Service::Camera().Camera()->ScreenToWorld(bar), duration).OnComplete({this, land});
}

void BattleService::AddXP(int xp, int unitTeamId) {
    if (!IsUndecided()) {
        return;
    }
    // The dead unit's team is the one that loses out: a dead player unit feeds the enemy, and any
    // other feeds the player.
    if (unitTeamId == _playerCastle->TeamId()) {
        _enemyXP += xp;
    } else {
        _playerXP += xp;
        ShowPlayerExperience(Progress(_playerXP, _playerXpIndex));
    }

    // The state is tested first because `TryTakeChoice` already spends the points. This also runs
    // when the enemy earned the experience, so points the player had left over can open a choice
    // then.
    if (Service::GameFlow().State() != GameState::SkillSelection && TryTakeChoice(_playerXP, _playerXpIndex)) {
        OfferSkills();
    }
    if (TryTakeChoice(_enemyXP, _enemyXpIndex)) {
        _enemyCastle->GetCastleAI()->SelectSkillAndUpgradeHero();
    }
}

bool BattleService::IsUndecided() const {
    const GameState state = Service::GameFlow().State();
    return _enemyManager && state != GameState::Won && state != GameState::Lost;
}

void BattleService::OfferSkills() {
    ShowPlayerExperience(1.0f);
    Service::GameFlow().SetState(GameState::SkillSelection);
    // The price has been paid and the index moved on by now, so this shows the remainder against
    // the next threshold.
    ShowPlayerExperience(Progress(_playerXP, _playerXpIndex));
    Service::UI().CreateWindow<SkillUpgradeWindow>();
}

void BattleService::ShowPlayerExperience(float progress) {
    _gameplayWindow->GetExperienceBar()->SetProgress(progress);
}

void BattleService::WaveCompleteCheat() {
    // `_playerXpIndex` stays as it is, so the next choice costs the same as before.
    _playerXP = 0;
    ShowPlayerExperience(0.0f);
}

void BattleService::CastleDamageListner(IDamageReceiver& receiver, float /*amount*/) {
    const Ref<CastleActor> castle = GetCastle(receiver.TeamId());
    _gameplayWindow->UpdateHealthProgress(castle->HealthProgress(), castle == _playerCastle);
}

void BattleService::CastleDeadListner(IDamageReceiver& receiver) {
    const Ref<CastleActor> castle = GetCastle(receiver.TeamId());
    const GameState state = Service::GameFlow().State();
    // In play the battle ends at once. During a skill choice the castle is kept for `OnUpdate`,
    // and if the other one falls too, the first still decides.
    if (state == GameState::Gameplay) {
        EndWithFallOf(*castle);
    } else if (state == GameState::SkillSelection && !_fallenCastle) {
        _fallenCastle = castle;
    }
    StopListeningTo(*castle);
}

void BattleService::EndWithFallOf(const CastleActor& castle) {
    GameFlowService& flow = Service::GameFlow();
    castle.TeamId() == _playerCastle->TeamId() ? flow.LoseGame() : flow.WinGame();
}

// Emptying `_enemyManager` makes `IsUndecided` false at once, so orbs still in flight no longer
// count. It has to be stopped and cleared before the reference goes.
void BattleService::ClearAllData(bool win) {
    StopListeningTo(*_enemyCastle);
    StopListeningTo(*_playerCastle);
    (win ? _enemyCastle : _playerCastle)->DestroyCastle();
    _enemyManager->StartSpawning(false);
    _enemyManager->ClearAllEnemies();
    _enemyManager = {};
    DropCastlesNextFrame().Forget();
}

// What is left of this frame, such as the blow that ended the battle, may still ask for them.
Task<> BattleService::DropCastlesNextFrame() {
    const Task<> nextFrame = Yield();
    co_await nextFrame;
    _playerCastle = {};
    _enemyCastle = {};
}

// `LastWaveIndex` counts from zero, so it equals the number of waves before the last one started.
// With rewards of 10, 20 and 30, an index of 2, 50 trophies and a divider of 100, the result is
// 1.5 * 30 = 45.
int BattleService::GetLevelEndReward() const {
    const GameConfig& config = *ConfigsData::GameConfig();
    // Keeps the end of the sum inside the reward list when the level has more waves than there are
    // rewards.
    const auto paidWaves = std::min<std::ptrdiff_t>(LastWaveIndex, std::ssize(config.WaveRewards));
    const int coins = std::accumulate(config.WaveRewards.begin(), config.WaveRewards.begin() + paidWaves, 0);
    const auto trophies = static_cast<float>(Service::Wallet().GetAmountOf(CurrencyType::Trophies));
    return FloorToInt((trophies / static_cast<float>(config.TrophyDivider) + 1.0f) * static_cast<float>(coins));
}

} // namespace game
