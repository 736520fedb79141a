#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace game {

class ActorData;
class EnemyActor;
class IDamageReceiver;
struct WaveData;
struct WaveEnemyData;

/// Releases each wave in mirrored pairs, one creep for either side, and keeps the living: it ticks them and finds the
/// targets among them. `BattleService` gives it its frames.
///
/// In a query, a creep counts if its team is not the one given, and distances are measured in three dimensions.
class EnemyManager final : public engine::Component {
public:
    using Creeps = std::vector<engine::Ref<EnemyActor>>;

    static void Describe(engine::Fields<EnemyManager>& fields);

    /// Becomes the battle's spawner.
    void Initialize();

    /// A wave is won the moment its last batch is out.
    void StartNextWave(const WaveData& waveData);

    /// While it is off, the creeps are not ticked either.
    void StartSpawning(bool canSpawn) { _canSpawn = canSpawn; }

    void OnUpdate(float deltaTime);

    /// A creep as strong as those of the present wave. An extra one does not count towards the wave's end.
    engine::Ref<EnemyActor> SpawnEnemy(const ActorData& actorData, engine::Vec3 spawnPos, int teamIndex, bool isExtra);

    /// A copy from the pool, not yet initialised.
    engine::Ref<EnemyActor> GetEnemy(const ActorData& actorData) const;

    void AddEnemy(engine::Ref<EnemyActor> enemy) { _activeEnemies.push_back(enemy); }
    void RemoveEnemy(engine::Ref<EnemyActor> enemy) { std::erase(_activeEnemies, enemy); }

    void PauseEnemies();
    void UnpauseEnemies();

    /// Kills them all.
    void ClearAllEnemies();

    /// The living creeps of both teams, oldest first.
    const Creeps& ActiveEnemies() const { return _activeEnemies; }

    bool IsAnyTargetInRange(const IDamageReceiver& damager, float range) const;

    /// At most `count`, nearest first and the older of two equally near. A `range` of 0 or less is no limit.
    Creeps GetEnemyTarget(const engine::Transform& from, int teamID, int count, float range) const;
    Creeps GetEnemyTarget(const IDamageReceiver& damager, int count, float range) const;

    /// At any distance, whatever `range` is.
    engine::Ref<EnemyActor> GetClosestTarget(const engine::Transform& from, int teamID, float range) const;
    engine::Ref<IDamageReceiver> GetClosestTargetExcluding(const engine::Transform& from, int teamId,
                                                           engine::Ref<IDamageReceiver> excludeTarget) const;

    /// The share of the wave's creeps that have died.
    float WaveProgress() const;

    int SpawnPointsPerSide() const { return spawnPointsPerSide; }

    /// Where the creeps that attack the player come out. The others' points lie opposite.
    std::vector<engine::Vec3> BottomSpawnPoints() const { return GenerateSpawnPoints(180.0f); }

private:
    std::vector<engine::Vec3> GenerateSpawnPoints(float startAngle) const;
    const WaveEnemyData& Batch() const;
    void StartBatch(std::size_t index);
    void SelectSpawnPoints();

    void TickEnemies(float deltaTime);
    bool IsReleaseDue() const;
    void AnnounceWave() const;
    void ReleasePair();
    void MoveToNextBatch();
    engine::Ref<EnemyActor> Release(const ActorData& actorData, engine::Pose pose, int team, bool isCounted);

    void EnemyDeathListner(IDamageReceiver& receiver);

    int spawnPointsPerSide = 1;
    engine::Ref<engine::Transform> spawnPosCenter;
    float spawnRadius = 0.0f;
    engine::Vec3 spawnOffSet{0.0f};

    std::vector<engine::Vec3> _topSpawnPoints;
    std::vector<engine::Vec3> _bottomSpawnPoints;
    std::vector<engine::Vec3> _currentTopSpawnPoints;
    std::vector<engine::Vec3> _currentBottomSpawnPoints;
    Creeps _activeEnemies;

    const WaveData* _waveData = nullptr;
    bool _canSpawn = false;

    /// The game time after which the next pair is due.
    float _currentInterval = 0.0f;
    std::size_t _batchIndex = 0;
    std::size_t _spawnPosIndex = 0;

    // These count the creeps of both teams.
    int _totalEnemies = 0;
    int _totalEnemySpawned = 0;
    int _totalEnemiesDead = 0;
    int _totalBatchEnemiesSpawned = 0;
};

} // namespace game
