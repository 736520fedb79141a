#include "game/flow/GameFlowService.h"

#include "engine/core/Clock.h"
#include "game/flow/Sequences.h"
#include "game/frame/sequence/SequenceService.h"

using namespace engine;

namespace game {
namespace {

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
    const GameState oldState = std::exchange(_state, newState);
    Time().SetTimeScale(newState == GameState::SkillSelection ? 0.0f : 1.0f);
    OnStateChanged.Raise(newState, oldState);
}

void GameFlowService::PreloadGame() {
    Start<PreloadSequence>();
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
    return {Saveable("_firstSessionAlreadyHappened", _firstSessionAlreadyHappened).Initializable(),
            Saveable("HasAnyLevelEnded", _hasAnyLevelEnded)};
}

void GameFlowService::FillInitializableProperty(const Saveable& /*property*/) {
    _isFirstSession = true;
    _firstSessionAlreadyHappened = true;
}

} // namespace game
