/*
 * Spawns a wave as a run of batches, released pair by pair from two half-circles of points, and
 * answers target queries over the listed creeps. `Initialize` works out the points and must come
 * before `StartNextWave`, which picks from them. From then on `OnUpdate` ticks the creeps,
 * releases a pair when one is due and moves on once a batch is used up. Wave creeps and those of
 * `SpawnEnemy` alike pass through `Release`, which lists them and listens for their death; the
 * listener takes them off the list again.
 */
#include "game/battle/EnemyManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/SpawnPattern.h"
#include "game/battle/actors/AIMovement.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/pool/PoolsService.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelData.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/upgrades/ActorData.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

bool IsPlaying() {
    return Service::GameFlow().State() == GameState::Gameplay;
}

float SquaredDistance(const EnemyActor& enemy, Vec3 point) {
    return SquaredLength(enemy.GetTransform().Position() - point);
}

} // namespace

void EnemyManager::Describe(Fields<EnemyManager>& fields) {
    fields.Add("spawnPointsPerSide", &EnemyManager::spawnPointsPerSide).AtLeast(1);
    fields.Add("spawnPosCenter", &EnemyManager::spawnPosCenter);
    fields.Add("spawnRadius", &EnemyManager::spawnRadius).AtLeast(0.0f);
    fields.Add("spawnOffSet", &EnemyManager::spawnOffSet);
}

void EnemyManager::Initialize() {
    Service::Battle().AssignEnemyManager(this);
    _topSpawnPoints = GenerateSpawnPoints(0.0f);
    _bottomSpawnPoints = BottomSpawnPoints();
}

std::vector<Vec3> EnemyManager::GenerateSpawnPoints(float startAngle) const {
    const Vec3 centre = spawnPosCenter->Position() + Vec3(spawnOffSet.x, 0.0f, spawnOffSet.z);
    // Dividing by one more than the count leaves both ends of the half-circle free: 3 points give
    // 45, 90 and 135 degrees from a start of 0, and 225, 270 and 315 from 180. Points with the
    // same index thus lie opposite each other.
    const float step = 180.0f / static_cast<float>(spawnPointsPerSide + 1);
    std::vector<Vec3> points;
    for (int i = 1; i <= spawnPointsPerSide; ++i) {
        const float angle = glm::radians(step * static_cast<float>(i) + startAngle);
        points.push_back(centre + Vec3(std::cos(angle), 0.0f, std::sin(angle)) * spawnRadius);
    }
    return points;
}

void EnemyManager::StartNextWave(const WaveData& waveData) {
    // Only the address is kept, so the wave data must outlive the wave.
    _waveData = &waveData;
    _totalEnemies = 0;
    for (const WaveEnemyData& batch : waveData.Enemies) {
        // Each unit of a batch's count is a pair, so batches of 3 and 5 make 16 creeps.
        _totalEnemies += 2 * batch.EnemyCount;
    }
    _totalEnemySpawned = 0;
    _totalEnemiesDead = 0;
    _spawnPosIndex = 0;
    // Reads the first batch unchecked, so a wave needs at least one.
    StartBatch(0);
    _canSpawn = true;
}

const WaveEnemyData& EnemyManager::Batch() const {
    return _waveData->Enemies[_batchIndex];
}

void EnemyManager::StartBatch(std::size_t index) {
    _batchIndex = index;
    _totalBatchEnemiesSpawned = 0;
    _currentInterval = Time().Now() + Batch().StartDelay;
    SelectSpawnPoints();
}

void EnemyManager::SelectSpawnPoints() {
    // One pattern serves both sides, which lets `ReleasePair` use a single index for both lists.
    const std::vector<int> indexes = ParseSpawnPattern(Batch().SpawnPattern).value();
    _currentTopSpawnPoints = PickSpawnPoints(_topSpawnPoints, indexes);
    _currentBottomSpawnPoints = PickSpawnPoints(_bottomSpawnPoints, indexes);
}

void EnemyManager::OnUpdate(float deltaTime) {
    if (!_canSpawn || !IsPlaying()) {
        return;
    }
    TickEnemies(deltaTime);
    // A tick may have ended the battle, so the state is asked again before anything is released.
    if (!IsPlaying() || !IsReleaseDue()) {
        return;
    }
    if (_batchIndex == 0) {
        AnnounceWave();
    }
    ReleasePair();
    // The batch's tally covers both teams, so a batch of 3 is used up at 6.
    if (_totalBatchEnemiesSpawned / 2 >= Batch().EnemyCount) {
        MoveToNextBatch();
    }
}

void EnemyManager::TickEnemies(float deltaTime) {
    // A copy, since one creep's tick may kill or raise others.
    for (const Ref<EnemyActor>& enemy : Creeps(_activeEnemies)) {
        // A creep killed earlier in this pass is still in the copy.
        if (!enemy->IsDead()) {
            enemy->OnUpdate(deltaTime);
        }
    }
}

bool EnemyManager::IsReleaseDue() const {
    // An empty field brings the next pair forward, even through a batch's start delay. The first
    // condition stops the releases after the last batch, whose index stays in place.
    return _totalEnemySpawned < _totalEnemies && (_currentInterval < Time().Now() || _activeEnemies.empty());
}

void EnemyManager::AnnounceWave() const {
    GameplayWindow& hud = *Service::UI().TryGetWindow<GameplayWindow>();
    hud.SetWaveInfo();
    hud.GetWaveProgressBar()->SetProgress(Service::Level().LevelProgression());
    if (_waveData->IsBoss) {
        hud.ItsBossWave();
    }
}

void EnemyManager::ReleasePair() {
    _currentInterval = Time().Now() + Batch().SpawnInterval;
    // The index carries on from batch to batch, so it may lie beyond a new, shorter list. With 3
    // points the picks go 0, 1, 2, 0.
    if (_spawnPosIndex >= _currentBottomSpawnPoints.size()) {
        _spawnPosIndex = 0;
    }
    const auto release = [this](Vec3 point, int team) {
        const Vec3 outwards = (point - spawnPosCenter->Position()) * Vec3(1.0f, 0.0f, 1.0f);
        Release(*Batch().EnemyData, {point, LookRotation(Normalized(outwards))}, team, /*isCounted=*/true);
    };
    release(_currentBottomSpawnPoints[_spawnPosIndex], BattleService::kEnemyTeam);
    release(_currentTopSpawnPoints[_spawnPosIndex], BattleService::kPlayerTeam);
    ++_spawnPosIndex;
}

void EnemyManager::MoveToNextBatch() {
    if (_batchIndex + 1 < _waveData->Enemies.size()) {
        StartBatch(_batchIndex + 1);
    } else {
        Log().Info("Move To Next Wave");
        Service::GameFlow().WinWave();
    }
}

Ref<EnemyActor> EnemyManager::SpawnEnemy(const ActorData& actorData, Vec3 spawnPos, int teamIndex, bool isExtra) {
    return Release(actorData, {spawnPos, LookRotation(-kForward)}, teamIndex, !isExtra);
}

Ref<EnemyActor> EnemyManager::GetEnemy(const ActorData& actorData) const {
    Transform& container = Service::Level().CurrentLevelContainer()->GetTransform();
    return Service::Pools().Spawn(actorData.ActorPrefab.As<EnemyActor>(), container);
}

Ref<EnemyActor> EnemyManager::Release(const ActorData& actorData, Pose pose, int team, bool isCounted) {
    const Ref<EnemyActor> enemy = GetEnemy(actorData);
    // The number is the tally before this creep, so the first two counted creeps of a wave end in
    // 0 and 1. An extra one takes the present number without raising it.
    enemy->Object().SetName(fmt::format("{}{}", actorData.DisplayedName, _totalEnemySpawned));

    // It plans its climb from where `Init` finds it.
    enemy->GetTransform().SetPosition(pose.position);
    enemy->GetTransform().SetRotation(pose.rotation);
    enemy->Init(actorData, team, /*level=*/1);
    enemy->ApplyStatsMultiplier(_waveData->StatsMultiplier);
    enemy->ApplyAHLMultiplier();
    enemy->MovingTowardsPlayerCastle(team != Service::Battle().PlayerCastle()->TeamId());

    AddEnemy(enemy);
    enemy->OnDeath.Add(this, &EnemyManager::EnemyDeathListner);
    if (isCounted) {
        ++_totalEnemySpawned;
        ++_totalBatchEnemiesSpawned;
    }
    return enemy;
}

void EnemyManager::EnemyDeathListner(IDamageReceiver& receiver) {
    ++_totalEnemiesDead;
    // The creep came from a pool and may be handed out again, when `Release` adds the listener
    // anew; one left on could count a single death twice.
    receiver.OnDeath.Remove(this, &EnemyManager::EnemyDeathListner);
    RemoveEnemy(Ref<IDamageReceiver>(&receiver).As<EnemyActor>());
}

void EnemyManager::PauseEnemies() {
    for (const Ref<EnemyActor>& enemy : _activeEnemies) {
        enemy->GetAIMovement().PauseAgent();
    }
}

void EnemyManager::UnpauseEnemies() {
    for (const Ref<EnemyActor>& enemy : _activeEnemies) {
        enemy->GetAIMovement().UnpauseAgent();
    }
}

void EnemyManager::ClearAllEnemies() {
    // A death may kill other creeps, or raise one.
    while (!_activeEnemies.empty()) {
        // Held as a copy, since the removal below erases the element it came from.
        const Ref<EnemyActor> enemy = _activeEnemies.front();
        RemoveEnemy(enemy);
        // With the listener gone, this death does not add to `WaveProgress`. The creep is already
        // off the list, so the loop moves on whatever `Kill` sets off.
        enemy->OnDeath.Remove(this, &EnemyManager::EnemyDeathListner);
        enemy->Kill();
    }
}

bool EnemyManager::IsAnyTargetInRange(const IDamageReceiver& damager, float range) const {
    const Vec3 from = damager.GetTransform().Position();
    return std::ranges::any_of(_activeEnemies, [&](const Ref<EnemyActor>& enemy) {
        // Comparing squares spares the root, and a target exactly at the range counts. A range of
        // 0 reaches only the very same point here, unlike in `GetEnemyTarget`.
        return enemy->TeamId() != damager.TeamId() && SquaredDistance(*enemy, from) <= range * range;
    });
}

EnemyManager::Creeps EnemyManager::GetEnemyTarget(const Transform& from, int teamID, int count, float range) const {
    std::vector<std::pair<float, std::size_t>> candidates;
    for (std::size_t i = 0; i < _activeEnemies.size(); ++i) {
        const EnemyActor& enemy = *_activeEnemies[i];
        const float distance = SquaredDistance(enemy, from.Position());
        if (enemy.TeamId() != teamID && (range <= 0.0f || distance <= range * range)) {
            // The index follows the order of release and comes second in the pair, so it breaks
            // ties: squared distances of 9, 4 and 9 with a count of 2 give indexes 1 and 0.
            candidates.emplace_back(distance, i);
        }
    }
    // A negative count becomes 0 and an excessive one all candidates, which keeps `end` inside the
    // vector for the partial sort.
    const auto end = candidates.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(candidates));
    std::ranges::partial_sort(candidates, end);

    Creeps nearest;
    std::transform(candidates.begin(), end, std::back_inserter(nearest),
                   [this](const auto& candidate) { return _activeEnemies[candidate.second]; });
    return nearest;
}

EnemyManager::Creeps EnemyManager::GetEnemyTarget(const IDamageReceiver& damager, int count, float range) const {
    return GetEnemyTarget(damager.GetTransform(), damager.TeamId(), count, range);
}

Ref<EnemyActor> EnemyManager::GetClosestTarget(const Transform& from, int teamID, float /*range*/) const {
    return GetClosestTargetExcluding(from, teamID, {}).As<EnemyActor>();
}

Ref<IDamageReceiver> EnemyManager::GetClosestTargetExcluding(const Transform& from, int teamId,
                                                             Ref<IDamageReceiver> excludeTarget) const {
    // Two are enough, since at most one of them can be the excluded one. If there is no other, the
    // result is empty.
    for (const Ref<IDamageReceiver> target : GetEnemyTarget(from, teamId, /*count=*/2, /*range=*/0.0f)) {
        if (target != excludeTarget) {
            return target;
        }
    }
    return {};
}

float EnemyManager::WaveProgress() const {
    // With 4 of 16 dead this is 0.25; the check avoids a division by 0 before the first wave.
    return _totalEnemies > 0 ? static_cast<float>(_totalEnemiesDead) / static_cast<float>(_totalEnemies) : 0.0f;
}

} // namespace game
