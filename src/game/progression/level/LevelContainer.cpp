/*
 * Sets a battlefield going and keeps its enemies in step with the game state. On its first run the
 * container has the castles created, builds the navigation surface, picks up the current level's
 * data, readies the enemies and starts the battle, then fills in the wave bar. From then on its
 * listener pauses the enemies for skill selection and releases them when gameplay resumes.
 */
#include "game/progression/level/LevelContainer.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationSurface.h"
#include "game/battle/BattleService.h"
#include "game/battle/EnemyManager.h"
#include "game/flow/GameFlowService.h"
#include "game/progression/level/LevelData.h"
#include "game/progression/level/LevelService.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

constexpr float kProChance = 0.33f;

} // namespace

void LevelContainer::Describe(Fields<LevelContainer>& fields) {
    fields.Add("PlayerCastleTransform", &LevelContainer::_playerCastleTransform);
    fields.Add("EnemyCastleTransform", &LevelContainer::_enemyCastleTransform);
    fields.Add("EnemyManager", &LevelContainer::_enemyManager);
    fields.Add("NavMeshSurface", &LevelContainer::_navMeshSurface);
}

void LevelContainer::Initialize() {
    const LevelService& level = Service::Level();
    Service::GameFlow().OnStateChanged.Add(this, &LevelContainer::GameStateChangeListener);
    Service::Battle().CreateCastle();
    RecalculateNavmesh();
    _levelData = &level.CurrentLevelData();
    // A level without `UseDCPenalty` never has a pro, and `&&` stops before a random value is
    // drawn for it.
    _isPro = _levelData->UseDCPenalty && Random().Value() <= kProChance;
    _enemyManager->Initialize();
    // Comes after `_isPro` is set, so whatever asks `IsPro` while the battle starts gets this
    // battle's answer.
    Service::Battle().StartBattle(*_levelData);

    WaveProgressBar& waves = *Service::UI().TryGetWindow<GameplayWindow>()->GetWaveProgressBar();
    waves.SetProgress(level.LevelProgression());
    waves.SetWaveInfo(level.CurrentWaveNo());
}

void LevelContainer::RecalculateNavmesh() {
    _navMeshSurface->Build();
}

// Any state but these two leaves the enemies as they are.
void LevelContainer::GameStateChangeListener(GameState newState, GameState /*oldState*/) {
    if (newState == GameState::SkillSelection) {
        _enemyManager->PauseEnemies();
    } else if (newState == GameState::Gameplay) {
        _enemyManager->UnpauseEnemies();
    }
}

} // namespace game
