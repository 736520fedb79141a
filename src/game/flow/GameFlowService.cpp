/*
 * Turns each request to change the game's situation into a new sequence for the sequence service.
 * The state itself changes in `SetState`, which the sequences call back through their
 * `SetGameState` element. `SetState` and the pause methods write the same time scale, so the last
 * call decides it.
 */
#include "game/flow/GameFlowService.h"

#include "engine/core/Clock.h"
#include "game/flow/Sequences.h"
#include "game/frame/sequence/SequenceService.h"
#include "game/progression/level/LevelData.h"
#include "game/progression/level/LevelService.h"

using namespace engine;

namespace game {
namespace {

constexpr std::string_view kFirstSessionAlreadyHappened = "_firstSessionAlreadyHappened";

// Constructs the sequence at the moment of the call, so constructors that read the current level
// or a config see the values of that moment.
template <class Sequence>
void Start() {
    Service::Sequence().StartSequence(std::make_shared<Sequence>());
}

} // namespace

GameFlowService& Service::GameFlow() {
    return Get<GameFlowService>();
}

GameFlowService::GameFlowService() {
    RegisterSaveable();
}

void GameFlowService::SetState(GameState newState) {
    // The new state is stored before the event is raised, so a listener that asks `State()`
    // already gets it.
    const GameState oldState = std::exchange(_state, newState);
    Time().SetTimeScale(newState == GameState::SkillSelection ? 0.0f : 1.0f);
    OnStateChanged.Raise(newState, oldState);
}

void GameFlowService::PreloadGame() {
    Start<PreloadSequence>();
}

void GameFlowService::StartOpponentSearch() {
    Start<StartOpponentSearchSequence>();
}

void GameFlowService::ExitOpponentSearch() {
    Start<ExitOpponentSearchSequence>();
}

void GameFlowService::StartGame() {
    Start<StartGameSequence>();
}

void GameFlowService::SkillSelected() {
    Start<SkillSelectedSequence>();
}

void GameFlowService::WinWave() {
    const LevelService& level = Service::Level();
    // With three waves, finishing number 3 wins the level, while finishing number 2 leads to the
    // next wave.
    if (level.CurrentWaveNo() >= std::ssize(level.CurrentLevelData().Waves)) {
        WinGame();
    } else {
        Start<WaveCompleteSequence>();
    }
}

void GameFlowService::WinGame() {
    Start<WinGameSequence>();
    _hasAnyLevelEnded = true;
}

void GameFlowService::LoseGame() {
    // This flag is saved, and makes later launches open the lobby instead of a battle.
    _hasAnyLevelEnded = true;
    Start<LoseGameSequence>();
}

void GameFlowService::DebugStartGame() {
    Start<DebugStartLevelSequence>();
}

void GameFlowService::PauseGame() {
    Time().SetTimeScale(0.0f);
    _isPaused = true;
}

void GameFlowService::UnpauseGame() {
    Time().SetTimeScale(1.0f);
    _isPaused = false;
}

std::vector<Saveable> GameFlowService::SaveableProperties() {
    return {Saveable(kFirstSessionAlreadyHappened, _firstSessionAlreadyHappened).Initializable(),
            Saveable("HasAnyLevelEnded", _hasAnyLevelEnded)};
}

void GameFlowService::FillInitializableProperty(const Saveable& property) {
    if (property.Name() == kFirstSessionAlreadyHappened) {
        _isFirstSession = true;
        // Once this is saved, the next run finds the value and does not count as a first session.
        _firstSessionAlreadyHappened = true;
    }
}

} // namespace game
