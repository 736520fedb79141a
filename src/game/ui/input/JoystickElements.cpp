/*
 * Lets a sequence switch the joystick on or off, or hold until it is first touched. The two
 * switches complete at once, while the wait subscribes to the service and polls a shared flag.
 */
#include "game/ui/input/JoystickElements.h"

#include "engine/async/Waits.h"
#include "game/ui/input/JoystickService.h"

using namespace engine;

namespace game {
namespace {

Task<> WaitForFirstTouch(std::shared_ptr<bool> wasTouched, CancellationToken token) {
    const Ref<JoystickService> joystick = Service::Joystick();
    const Callback<> listener = [wasTouched] { *wasTouched = true; };
    joystick->OnJoystickFirstTouch.Add(listener);
    // Runs however the wait ends, cancellation included, so no listener stays behind; the service
    // may be gone by then.
    const ScopeExit stopListening([&] {
        if (joystick) {
            joystick->OnJoystickFirstTouch.Remove(listener);
        }
    });
    const Task<> wait = WaitUntil([wasTouched] { return *wasTouched; }, token);
    co_await wait;
}

} // namespace

Task<> JoystickEnableElement::Execute(CancellationToken /*token*/) {
    Service::Joystick().EnableJoystick();
    return CompletedTask();
}

Task<> JoystickDisableElement::Execute(CancellationToken /*token*/) {
    Service::Joystick().DisableJoystick();
    return CompletedTask();
}

Task<> WaitForJoystickFirstTouchElement::Execute(CancellationToken token) {
    return WaitForFirstTouch(_isActionCompleted, token);
}

} // namespace game
