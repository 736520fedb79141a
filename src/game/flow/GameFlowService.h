#pragma once

#include "engine/core/Event.h"
#include "game/flow/GameState.h"
#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"

namespace game {

/// Holds the game's state, and is the one way to change its situation. Each operation starts a sequence and returns
/// without waiting for it or checking what else is running.
class GameFlowService final : public IService, public ISaveable {
public:
    GameFlowService();

    GameState State() const { return _state; }

    /// Stops time for `SkillSelection` and lets it run for any other state, whatever `PauseGame` said. The event is
    /// raised even if the state stays the same.
    void SetState(GameState newState);

    void PreloadGame();

    /// From the lobby to the search, and back.
    void StartOpponentSearch();
    void ExitOpponentSearch();

    void StartGame();

    /// Ends a skill choice, whether or not anything was picked.
    void SkillSelected();

    /// The next wave has started, or the level has been won, when this returns.
    void WinWave();
    void WinGame();
    void LoseGame();

    /// Swaps the running battle for a new one of the current level.
    void DebugStartGame();

    void PauseGame();
    void UnpauseGame();
    bool IsPaused() const { return _isPaused; }

    /// True throughout the run that found no save.
    bool IsFirstSession() const { return _isFirstSession; }
    bool HasAnyLevelEnded() const { return _hasAnyLevelEnded; }

    std::string SaveableName() const override { return "GameFlowService"; }
    std::vector<Saveable> SaveableProperties() override;
    void FillInitializableProperty(const Saveable& property) override;

    /// With the new state and the old.
    engine::Event<GameState, GameState> OnStateChanged;

    // Nothing raises these two.
    engine::Event<> OnGameStarted;
    engine::Event<bool> OnGameEnded;

private:
    GameState _state = GameState::Preload;
    bool _isPaused = false;
    bool _isFirstSession = false;
    bool _firstSessionAlreadyHappened = false;
    bool _hasAnyLevelEnded = false;
};

} // namespace game
