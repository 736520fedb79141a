/*
 * Spells out what happens, and in which order, when the game starts, a battle begins or ends, or
 * the lobby opens. A constructor only lists elements, and a joined element belongs with the
 * appended one before it. Functions and lambdas given to `ActionElement` read the services when
 * their turn comes, whereas arguments such as prefabs, delays and trophy amounts are read while
 * the sequence is constructed. Configs and the current level must therefore be in place before a
 * sequence is created.
 */
#include "game/flow/Sequences.h"

#include "game/battle/BattleService.h"
#include "game/battle/DifficultyManager.h"
#include "game/battle/GameConfig.h"
#include "game/flow/AnalyticsService.h"
#include "game/flow/FlowElements.h"
#include "game/flow/SceneLoadingWindow.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/saves/SaveService.h"
#include "game/frame/sequence/Elements.h"
#include "game/progression/level/LevelData.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/player/PlayersInfoService.h"
#include "game/progression/trophy_road/TrophyRoadConfig.h"
#include "game/ui/cameras/CameraService.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/screens/HomeWindow.h"
#include "game/ui/screens/LevelCompletedWindow.h"
#include "game/ui/screens/LevelFailedWindow.h"
#include "game/ui/screens/OpponentSearchWindow.h"
#include "game/ui/screens/ResourcesWindow.h"
#include "game/ui/windows/WindowElements.h"

using namespace engine;

namespace game {
namespace {

constexpr int kLobbySettlingFrames = 3;
constexpr float kSecondsBeforeBattle = 0.25f;

void EnableMainCamera() {
    Service::Camera().EnableCamera(CameraPlacement::Main);
}

// A report names the current level and wave, so it comes before either changes.

void ReportStart() {
    Service::Analytics().OnGameStarted();
}

void ReportCompletion() {
    Service::Analytics().OnGameCompleted();
}

void ReportFailure() {
    Service::Analytics().OnGameFailed();
}

void ClearBattle(bool isWin) {
    Service::Battle().ClearAllData(isWin);
}

void CountResult(bool isWin) {
    Service::Battle().GetDifficultyManager().ProcessMatchResult(isWin);
}

void AdvanceWave() {
    // Steps the wave's id, which starts from 0 after a rewind.
    Service::Level().SetCurrentWaveId(Service::Level().CurrentWaveId() + 1);
}

void RewindWaves() {
    Service::Level().SetCurrentWaveId(0);
}

/// The level that a debug start swaps in may have fewer waves than the battle has reached.
void RewindWavesIfBeyondLevel() {
    // With the battle at wave number 5 and a new level of three waves, the waves are rewound; at
    // number 3 the battle keeps its wave.
    if (Service::Level().CurrentWaveNo() > std::ssize(Service::Level().CurrentLevelData().Waves)) {
        RewindWaves();
    }
}

void AdvanceLevel() {
    Service::Level().SetCurrentLevelNo(Service::Level().CurrentLevelNo() + 1);
}

void AdvanceLevelIfLooped() {
    // After a loss, a level that is not looped stays current and is played again. A looped one
    // gives way to the next.
    if (Service::Level().CurrentLevelInFunnelId().isLooped) {
        AdvanceLevel();
    }
}

} // namespace

PreloadSequence::PreloadSequence() {
    AppendElement(CreateWindowElement<SceneLoadingWindow>());
    JoinElement(FetchServerTimeElement());
    JoinElement(SetAppDataElement());
    // Has to be done before `ShowGameElement`, which uses a saved flag to choose between lobby and
    // battle.
    JoinElement(LoadGameElement(kDefaultSave));
    AppendElement(LoadSceneElement("Game", LoadSceneMode::Single));
    // The sequences started by `ShowGameElement` enable the main camera, so the cameras are
    // created first.
    AppendElement(CreateCameraElement());
    AppendElement(ShowGameElement());
    // Waits for the nested sequence of `ShowGameElement`, so the cover goes only when there is
    // something behind it.
    AppendElement(CloseWindowElement<SceneLoadingWindow>());
}

CreateLobbySequence::CreateLobbySequence() {
    AppendElement(ActionElement(EnableMainCamera));
    JoinElement(CreateWindowElement<HomeWindow>());
    JoinElement(CreateWindowElement<ResourcesWindow>(WindowGroup::Overlay));
    // Gives the new windows three frames before listeners are told that the lobby is open.
    AppendElement(FramesDelayElement(kLobbySettlingFrames));
    AppendElement(SetGameState(GameState::Lobby));
}

CloseLobbySequence::CloseLobbySequence() {
    AppendElement(CloseWindowElement<HomeWindow>());
    AppendElement(CloseWindowElement<ResourcesWindow>());
}

StartOpponentSearchSequence::StartOpponentSearchSequence() {
    AppendElement(StartSequenceElement<CloseLobbySequence>());
    // Prepares the enemy's profile before the search window is created, so that it is there from
    // the window's start.
    AppendElement(ActionElement([] { Service::PlayersInfo().SetupEnemyProfile(); }));
    AppendElement(CreateWindowElement<OpponentSearchWindow>());
}

ExitOpponentSearchSequence::ExitOpponentSearchSequence() {
    // Builds the lobby anew, since the way into the search closed its windows.
    AppendElement(StartSequenceElement<CreateLobbySequence>());
}

StartGameSequence::StartGameSequence() {
    AppendElement(ActionElement(EnableMainCamera));
    JoinElement(CloseWindowElement<HomeWindow>());
    // The prefab is that of the level current when the sequence is made; the element replaces it
    // if the debug level is on.
    JoinElement(SpawnLevelContainerPrefabElement(Service::Level().CurrentLevelContainerPrefab()));
    AppendElement(ActionElement(ReportStart));
    AppendElement(CreateWindowElement<GameplayWindow>());
    AppendElement(SecondsDelayElement(kSecondsBeforeBattle));
    // The battle stands still until this state is set, which leaves time for the window to be
    // created and the short delay to pass.
    AppendElement(SetGameState(GameState::Gameplay));
    AppendElement(ActionElement(ReportStart));
}

SkillSelectedSequence::SkillSelectedSequence() {
    AppendElement(ActionElement(ReportStart));
    // Also sets the time scale back to 1, after the skill choice had stopped time.
    AppendElement(SetGameState(GameState::Gameplay));
}

WaveCompleteSequence::WaveCompleteSequence() {
    AppendElement(ActionElement(ReportCompletion));
    AppendElement(ActionElement(AdvanceWave));
    // Saves after the advance, so that the state being saved is that of the coming wave.
    AppendElement(SaveGameElement(kDefaultSave));
    // Starts the wave last, when its id is already current.
    AppendElement(ActionElement([] { Service::Battle().StartNextWave(); }));
}

WinGameSequence::WinGameSequence() {
    AppendElement(SetGameState(GameState::Won));
    AppendElement(AddToWalletElement(CurrencyType::Trophies, ConfigsData::TrophyRoadConfig()->LevelWinTrophiesAmount));
    AppendElement(ActionElement(ClearBattle, true));
    // Must stay ahead of `AdvanceLevel`, or the win would be reported for the next level.
    AppendElement(ActionElement(ReportCompletion));
    AppendElement(ActionElement(CountResult, true));
    AppendElement(ActionElement(AdvanceLevel));
    AppendElement(CloseWindowElement<GameplayWindow>());
    AppendElement(SecondsDelayElement(ConfigsData::GameConfig()->WinLoseWindowDelay));

    // The window pays the coins as it is created, and the player may quit while it shows.
    AppendElement(CreateWindowElement<LevelCompletedWindow>());
    AppendElement(SaveGameElement(kDefaultSave));
    AppendElement(WaitForWindowCloseElement<LevelCompletedWindow>());

    AppendElement(ActionElement(RewindWaves));
    AppendElement(ActionElement([] { Service::Level().SetMaxReachedWaveId(0); }));
    // Saves a second time, because the wave and the highest wave reached have been reset since the
    // first.
    AppendElement(SaveGameElement(kDefaultSave));
    // The battlefield stays until the player has closed the window, and is gone before the lobby
    // is set up.
    AppendElement(DespawnLevelContainerPrefabElement());
    AppendElement(StartSequenceElement<CreateLobbySequence>());
}

LoseGameSequence::LoseGameSequence() {
    AppendElement(SetGameState(GameState::Lost));
    // Comes before the rewind, as the first-loss report includes the global wave that was reached.
    AppendElement(ActionElement(ReportFailure));
    AppendElement(ActionElement(ClearBattle, false));
    AppendElement(ActionElement(RewindWaves));
    AppendElement(ActionElement(AdvanceLevelIfLooped));
    AppendElement(ActionElement(CountResult, false));
    AppendElement(CloseWindowElement<GameplayWindow>());
    AppendElement(SecondsDelayElement(ConfigsData::GameConfig()->WinLoseWindowDelay));

    AppendElement(CreateWindowElement<LevelFailedWindow>());
    // One save is enough here, since the waves and the level were changed before the window
    // opened.
    AppendElement(SaveGameElement(kDefaultSave));
    AppendElement(WaitForWindowCloseElement<LevelFailedWindow>());

    AppendElement(DespawnLevelContainerPrefabElement());
    AppendElement(StartSequenceElement<CreateLobbySequence>());
}

DebugStartLevelSequence::DebugStartLevelSequence() {
    AppendElement(CloseWindowElement<GameplayWindow>());
    // Listed before the spawn, because it destroys whichever container is current when it runs.
    AppendElement(DespawnLevelContainerPrefabElement());
    JoinElement(SpawnLevelContainerPrefabElement(Service::Level().CurrentLevelContainerPrefab()));
    JoinElement(CreateWindowElement<GameplayWindow>());
    // Follows the spawn, which may switch to the debug level, so that the wave is checked against
    // the level now being played.
    JoinElement(ActionElement(RewindWavesIfBeyondLevel));
}

} // namespace game
