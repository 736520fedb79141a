#pragma once

#include <memory>

#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "game/frame/services/Service.h"

namespace game {

class CastleActor;
class DifficultyManager;
class EnemyManager;
class GameplayWindow;
class IDamageReceiver;
class LevelData;
struct WaveData;

/// Runs one battle at a time: builds the castles, starts the waves, ticks both sides, counts their experience and
/// turns a fallen castle into a win or a loss.
class BattleService final : public IService {
public:
    static constexpr int kPlayerTeam = 0;
    static constexpr int kEnemyTeam = 1;

    BattleService();
    ~BattleService() override;

    // Empty from the frame after a battle was cleared; the spawner at once.
    engine::Ref<CastleActor> PlayerCastle() const { return _playerCastle; }
    engine::Ref<CastleActor> EnemyCastle() const { return _enemyCastle; }
    engine::Ref<EnemyManager> GetEnemyManager() const { return _enemyManager; }

    DifficultyManager& GetDifficultyManager() const { return *_difficultyManager; }

    engine::Ref<CastleActor> GetCastle(int teamID) const;
    engine::Ref<CastleActor> GetOpponentCastle(int teamID) const;

    /// Half-way between the field's centre and the castle that the team attacks.
    engine::Vec3 GetOpponentSideMidPoint(int teamID) const;

    /// Both castles with their heroes, in the current level container. The HUD must be open.
    void CreateCastle();
    void AssignEnemyManager(engine::Ref<EnemyManager> enemyManager) { _enemyManager = enemyManager; }
    void StartBattle(const LevelData& levelData);

    /// The one that `LevelService` says is current.
    void StartNextWave();

    void OnUpdate() override;

    /// Flies a pooled orb into the experience bar, where it counts as one point and goes back to its pool.
    void CollectXP(engine::Ref<engine::Transform> xpTransform, int unitTeamId);

    /// Credits the side that a dead unit of `unitTeamId` fought against, and gives each side that has enough one skill
    /// choice. Experience that comes after the level's end is dropped, and the player's next choice waits for a call
    /// after the present one.
    void AddXP(int xp, int unitTeamId);

    /// Empties the player's experience bar.
    void WaveCompleteCheat();

    /// Brings the loser's castle down and removes every creep.
    void ClearAllData(bool win);

    /// The coins for the waves before the last one started, raised by the player's trophies.
    int GetLevelEndReward() const;

    int LastWaveIndex = 0;

private:
    engine::Ref<CastleActor> PlaceCastle(const engine::Template<CastleActor>& prefab, const char* name,
                                         const engine::Transform& place);
    void InitCastle(CastleActor& castle, int teamId);
    void StopListeningTo(CastleActor& castle);
    engine::Task<> DropCastlesNextFrame();

    const WaveData& CurrentWave() const;

    /// From a battle's start until it is won or lost.
    bool IsUndecided() const;

    void ShowPlayerExperience(float progress);
    void OfferSkills();

    void CastleDamageListner(IDamageReceiver& receiver, float amount);
    void CastleDeadListner(IDamageReceiver& receiver);
    void EndWithFallOf(const CastleActor& castle);

    std::unique_ptr<DifficultyManager> _difficultyManager;
    engine::Ref<CastleActor> _playerCastle;
    engine::Ref<CastleActor> _enemyCastle;
    engine::Ref<EnemyManager> _enemyManager;
    engine::Ref<GameplayWindow> _gameplayWindow;
    const LevelData* _levelData = nullptr;

    /// One that fell in the frame in which a skill choice opened. It decides the battle when that is over.
    engine::Ref<CastleActor> _fallenCastle;

    // How many skill choices each side has reached, and its experience towards the next.
    int _playerXpIndex = 0;
    int _playerXP = 0;
    int _enemyXpIndex = 0;
    int _enemyXP = 0;
};

} // namespace game
