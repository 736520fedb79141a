/*
 * Turns the service's WindowClosed event into a task that a coroutine can await together with a
 * cancellation token.
 */
#include "game/ui/windows/WindowElements.h"

#include "engine/core/ScopeExit.h"
#include "game/frame/sequence/Elements.h"

using namespace engine;

namespace game {

Task<> WaitForWindowClose(const std::type_info* windowClass, CancellationToken token) {
    const CompletionSource<> closed;
    const Callback<Window&> listener = [closed, windowClass](const Window& window) {
        if (typeid(window) == *windowClass) {
            closed.TrySetResult();
        }
    };
    const Ref<UIService> ui = Service::UI();
    ui->WindowClosed.Add(listener);
    // Runs however the coroutine ends, also by an exception. The service may be gone by then,
    // hence the test.
    const ScopeExit stopListening([&] {
        if (ui) {
            ui->WindowClosed.Remove(listener);
        }
    });
    const Task<> wait = UnlessCanceled(closed.GetTask(), token);
    co_await wait;
}

} // namespace game
