#pragma once

#include "engine/scene/Component.h"
#include "game/flow/GameState.h"

namespace engine {
class NavigationSurface;
}

namespace game {

class EnemyManager;
class LevelData;

/// The root of a battlefield, and the parent of all that happens on it. When it first runs, it starts the battle.
class LevelContainer final : public engine::Component {
public:
    static void Describe(engine::Fields<LevelContainer>& fields);

    const engine::Transform& PlayerCastleTransform() const { return *_playerCastleTransform; }
    const engine::Transform& EnemyCastleTransform() const { return *_enemyCastleTransform; }
    engine::Ref<EnemyManager> GetEnemyManager() const { return _enemyManager; }
    engine::Ref<engine::NavigationSurface> NavMeshSurface() const { return _navMeshSurface; }

    /// Whether this battle's opponent picks its skills with care.
    bool IsPro() const { return _isPro; }

    void RecalculateNavmesh();

private:
    void OnFirstRun() override { Initialize(); }

    void Initialize();
    void GameStateChangeListener(GameState newState, GameState oldState);

    engine::Ref<engine::Transform> _playerCastleTransform;
    engine::Ref<engine::Transform> _enemyCastleTransform;
    engine::Ref<EnemyManager> _enemyManager;
    engine::Ref<engine::NavigationSurface> _navMeshSurface;
    bool _isPro = false;
    const LevelData* _levelData = nullptr;
};

} // namespace game
