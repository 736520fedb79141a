/*
 * Implements the steps from which the sequences are built. Each `Execute` reaches for a service or
 * a config when it runs, not when the element is made. Steps that finish at once return a
 * completed task, while scene loads, fetches, frame waits and nested sequences return their own
 * task for the sequence to wait on.
 */
#include "game/flow/FlowElements.h"

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/SceneManagerService.h"
#include "game/flow/Sequences.h"
#include "game/frame/configs/AppConfig.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/saves/SaveService.h"
#include "game/frame/sequence/Elements.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelFunnelConfig.h"
#include "game/progression/level/LevelService.h"
#include "game/server_time/ServerTimeService.h"
#include "game/ui/cameras/CameraConfig.h"

using namespace engine;

namespace game {

Task<> AddToWalletElement::Execute(CancellationToken /*token*/) {
    Service::Wallet().Add(_currencyType, _amount);
    return CompletedTask();
}

Task<> SpendFromWalletElement::Execute(CancellationToken /*token*/) {
    Service::Wallet().TrySpend(_currencyType, _amount);
    return CompletedTask();
}

Task<> LoadGameElement::Execute(CancellationToken /*token*/) {
    Service::Save().LoadGame(_saveFileName);
    return CompletedTask();
}

Task<> SaveGameElement::Execute(CancellationToken /*token*/) {
    Service::Save().SaveGame(_saveFileName);
    return CompletedTask();
}

Task<> SetGameState::Execute(CancellationToken /*token*/) {
    Service::GameFlow().SetState(_state);
    return CompletedTask();
}

Task<> LoadSceneElement::Execute(CancellationToken /*token*/) {
    return Service::SceneManager().LoadAsync(_sceneName, _loadSceneMode);
}

Task<> CreateCameraElement::Execute(CancellationToken /*token*/) {
    for (const Template<CameraHandler>& prefab : ConfigsData::Camera()->CameraHandlerPrefabs) {
        GameObject& camera = Instantiate(prefab)->Object();
        camera.SetName(prefab.Object().Name());
        // Cameras start switched off; the sequences enable the one they need through the camera
        // service.
        camera.SetActive(false);
    }
    return Yield();
}

Task<> FetchServerTimeElement::Execute(CancellationToken /*token*/) {
    return Service::ServerTime().FetchTime();
}

Task<> SetAppDataElement::Execute(CancellationToken /*token*/) {
    const AppConfig& config = *ConfigsData::App();
    Input().SetMultiTouchEnabled(config.AllowMultitouch);
    Time().SetTargetFrameRate(config.TargetFrameRate);
    Device().SetScreenSleepTimeout(config.ScreenSleepTimeout);
    Log().SetMinimumLevel(LogLevel::Error);
    return CompletedTask();
}

Task<> ShowGameElement::Execute(CancellationToken /*token*/) {
    // The flag comes from the save, so the save must be loaded before this runs.
    if (Service::GameFlow().HasAnyLevelEnded()) {
        return RunNestedSequence(std::make_shared<CreateLobbySequence>(), {});
    }
    // The sequence is constructed only here because its constructor already reads the current
    // level's prefab, which has to be that of the loaded save.
    return RunNestedSequence(std::make_shared<StartGameSequence>(), {});
}

Task<> SpawnLevelContainerPrefabElement::Execute(CancellationToken /*token*/) {
    LevelService& level = Service::Level();
    if (const LevelFunnelConfig& funnel = *ConfigsData::LevelFunnel(); funnel.UseDebugLevelNo) {
        level.SetCurrentLevelNo(funnel.DebugLevelNo);
        // The prefab given to the constructor belongs to the level that was current then, so it is
        // looked up again after the switch.
        _prefab = level.CurrentLevelContainerPrefab();
    }
    const Ref<LevelContainer> container = Instantiate(_prefab);
    // Registered before the callback, which can therefore already find the new container through
    // `LevelService`.
    level.SetCurrentLevelContainerInstance(container);
    if (_onSpawned) {
        _onSpawned(container);
    }
    return CompletedTask();
}

Task<> DespawnLevelContainerPrefabElement::Execute(CancellationToken /*token*/) {
    // Looks up the container at this moment. It must run before a spawn registers a new one, or
    // the new one would be destroyed.
    Service::Level().CurrentLevelContainer()->Object().Destroy();
    return CompletedTask();
}

} // namespace game
