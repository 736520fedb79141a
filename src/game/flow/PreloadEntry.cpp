/*
 * Runs the start-up chain: wait for analytics, load configs, build services, then begin the
 * preload sequence. Each step is awaited because the next one relies on it.
 */
#include "game/flow/PreloadEntry.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/debug_menu/DebugService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/ServiceHandler.h"
#include "game/frame/analytics/OrrinWrapper.h"
#include "game/frame/configs/ConfigsData.h"

using namespace engine;

namespace game {

Task<> StartServices() {
    const Task<> configs = ConfigsData::Create();
    co_await configs;
    const Task<> services = GameObject::Create("ServiceHandler")->AddComponent<ServiceHandler>()->Initialize();
    co_await services;
}

Task<> PreloadEntry::Initialize() {
    const Task<> analytics = WaitUntil(&OrrinWrapper::IsInitialized);
    co_await analytics;
    const Task<> services = StartServices();
    co_await services;
    if (_options.hasDebugMenu) {
        Service::Register(std::make_unique<DebugService>());
    }
    // Comes last, because the sequence it starts uses the services and configs prepared above.
    Service::GameFlow().PreloadGame();
}

} // namespace game
