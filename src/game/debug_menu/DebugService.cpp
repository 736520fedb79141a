/*
 * Listens to touches and to the log from its construction on, so that quick taps open the menu and
 * its console page has messages to show. DeInit removes the touch handler, and the destructor the
 * log observer.
 */
#include "game/debug_menu/DebugService.h"

#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "game/debug_menu/DDMMain.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/input/TouchService.h"

using namespace engine;

namespace game {
namespace {

constexpr Vec2 kTouchZoneOfScreen{0.1f, 0.05f};
constexpr std::size_t kMaxConsoleLines = 100;

} // namespace

DebugService::DebugService() : _touchZone(kTouchZoneOfScreen * Vec2(Screen().Size())) {
    Log().SetObserver([this](LogLevel level, std::string_view message) {
        _consoleLines.push_front(fmt::format("{}: {}", EnumName(level), message));
        // Drops the oldest message from the back once there are more than 100.
        _consoleLines.resize(std::min(_consoleLines.size(), kMaxConsoleLines));
    });
    Service::Touch().OnTouchBegin.Add(this, &DebugService::OnTouch);
}

DebugService::~DebugService() {
    // The observer captures this, so it must not outlive the service.
    Log().SetObserver(nullptr);
}

void DebugService::ShowDebugMenu() {
    const DebugItemsConfig& config = *ConfigsData::DebugItems();
    const Ref<DDMMain> menu = Instantiate(config.MainPrefab);
    _debugObject = menu->Object();
    menu->Init(config);
}

void DebugService::CloseDebugMenu() {
    if (const Ref<GameObject> menu = std::exchange(_debugObject, nullptr)) {
        menu->Destroy();
    }
}

void DebugService::DeInit() {
    Service::Touch().OnTouchBegin.Remove(this, &DebugService::OnTouch);
}

void DebugService::OnTouch(Vec3 position) {
    if (position.x >= _touchZone.x || position.y >= _touchZone.y) {
        return;
    }
    // Keeps the last three taps, oldest first. Taps at 10.0, 10.3 and 10.8 seconds span 0.8, which
    // is under the timeout.
    _touchTimings = {_touchTimings[1], _touchTimings[2], Time().Now(TimeBase::Unscaled)};
    if (_touchTimings[2] - _touchTimings[0] < TripleClickTimeout) {
        // Forgets the taps, so that a fourth quick one does not open a second menu.
        _touchTimings = {};
        ShowDebugMenu();
    }
}

} // namespace game
