/*
 * Builds the game's services in one fixed order, then drives them through a single `Service`
 * object that is updated once a frame. `Initialize` creates that object first and registers each
 * service after it, and only then raises the flag that `OnFrame` checks. Teardown through `DeInit`
 * happens when the handler is destroyed while the application keeps running; a quit skips it.
 */
#include "game/flow/ServiceHandler.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleService.h"
#include "game/battle/skill/SkillService.h"
#include "game/flow/AnalyticsService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/SceneManagerService.h"
#include "game/frame/events/GlobalEventService.h"
#include "game/frame/pool/PoolsService.h"
#include "game/frame/saves/SaveService.h"
#include "game/frame/sequence/SequenceService.h"
#include "game/frame/time/TimeScaleService.h"
#include "game/frame/time/TimerService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/player/PlayersInfoService.h"
#include "game/progression/quests/QuestsService.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/server_time/ServerTimeService.h"
#include "game/ui/audio/AudioService.h"
#include "game/ui/cameras/CameraService.h"
#include "game/ui/feedback/FeedbackService.h"
#include "game/ui/input/JoystickService.h"
#include "game/ui/input/TouchService.h"
#include "game/ui/narrative/NarrativeService.h"
#include "game/ui/tutorial/TutorialService.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

// `T` needs a constructor without arguments. The object is complete before `Register` sees it, so
// a service is not yet registered while its own constructor runs.
template <class T>
void Build() {
    Service::Register(std::make_unique<T>());
}

/// The order is that of construction, of every frame, of loading and of teardown. A constructor may use the
/// services above it, and every saveable needs the first.
void BuildServices() {
    Build<SaveService>();
    Build<AnalyticsService>();
    Build<WalletService>();
    Build<TouchService>();
    Build<ServerTimeService>();
    Build<TimerService>();
    Build<GlobalEventService>();
    Build<TimeScaleService>();
    Build<UIService>();
    Build<AudioService>();
    Build<FeedbackService>();
    Build<SequenceService>();
    Build<PoolsService>();
    // An example of what the order means: standing above `LevelService` and `BattleService`, this
    // one gets its frame before them, and its constructor cannot use either.
    Build<GameFlowService>();
    Build<LevelService>();
    Build<BattleService>();
    Build<SkillService>();
    Build<CameraService>();
    Build<QuestsService>();
    Build<SceneManagerService>();
    Build<TutorialService>();
    Build<UpgradesService>();
    Build<NarrativeService>();
    Build<JoystickService>();
    Build<PlayerService>();
    Build<TrophyRoadService>();
    Build<PlayersInfoService>();
}

} // namespace

// This is a plain function, not a coroutine: all the services are built before it returns, and an
// exception from a constructor leaves the call itself rather than the task.
Task<> ServiceHandler::Initialize() {
    // A change of scene would otherwise destroy this object, and `OnDestroy` would take the
    // services down with it.
    Object().KeepAcrossScenes();
    _service = Service::Create();
    BuildServices();
    // Raised last, so that a constructor that throws leaves `OnFrame` idle instead of updating
    // half a set of services.
    _isInitialized = true;
    return Yield();
}

void ServiceHandler::OnFrame(float /*deltaTime*/) {
    if (_isInitialized) {
        _service->OnUpdate();
    }
}

// `_service` is null if the object goes before `Initialize` was called. On a quit `DeInit` is left
// out, but the `unique_ptr` still deletes the `Service` object along with this component.
void ServiceHandler::OnDestroy() {
    if (_service && !_isAppQuitting) {
        _service->DeInit();
    }
}

} // namespace game
