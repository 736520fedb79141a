#include "game/ui/input/JoystickElements.h"

#include "game/frame/sequence/Elements.h"
#include "game/ui/input/JoystickService.h"

using namespace engine;

namespace game {
namespace {

Task<> WaitForFirstTouch(CompletionSource<> touched, CancellationToken token) {
    const Ref<JoystickService> joystick = Service::Joystick();
    const Callback<> listener = [touched] { touched.TrySetResult(); };
    joystick->OnJoystickFirstTouch.Add(listener);
    const ScopeExit stopListening([&] {
        if (joystick) {
            joystick->OnJoystickFirstTouch.Remove(listener);
        }
    });
    const Task<> wait = UnlessCanceled(touched.GetTask(), token);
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
    return WaitForFirstTouch(_touched, token);
}

} // namespace game
