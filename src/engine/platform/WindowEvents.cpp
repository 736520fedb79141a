/*
 * Empties SDL's event queue and turns the events that matter into calls on `Input()` and `App()`.
 * Mouse and finger positions first become fractions of the window from its top left, then pixels
 * of `Screen()` from its bottom left. Other events are dropped.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

// Several SDL keys may share one engine key, as the two Enter keys do. A key that is not listed is
// ignored.
constexpr std::array<std::pair<SDL_Keycode, Key>, 11> kKeys{{
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_SPACE, Key::Space},
}};

// On a screen of 1080 by 1920, (0.5, 0.25) becomes (540, 1440).
Vec2 ToScreen(Vec2 fractionsFromTopLeft) {
    return Vec2(fractionsFromTopLeft.x, 1.0f - fractionsFromTopLeft.y) * Vec2(Screen().Size());
}

void DeliverKey(SDL_Keycode code) {
    const auto* found = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, Key>::first);
    if (found != kKeys.end()) {
        Input().SendKey(found->second);
    }
}

void DeliverTouch(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // A touchpad has fingers too, but they are no places on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        Input().SendTouch(static_cast<int>(finger.fingerId), phase, ToScreen({finger.x, finger.y}));
    }
}

void CancelTouches() {
    // The release may go to another window once focus is lost, so each touch ends here, at its
    // last known position.
    for (const Touch& touch : Input().Touches()) {
        Input().SendTouch(touch.fingerId, TouchPhase::Cancelled, touch.position);
    }
}

void Deliver(const SDL_Event& event, Vec2 windowSize) {
    // The half picks the middle of a desktop unit: in a window 100 wide, x 0 becomes 0.005 and x
    // 99 becomes 0.995.
    const auto placeOf = [&](const auto& mouse) { return ToScreen((Vec2(mouse.x, mouse.y) + 0.5f) / windowSize); };
    switch (event.type) {
        case SDL_QUIT: App().RequestQuit(); break;
        case SDL_MOUSEMOTION: Input().SendMouseMove(placeOf(event.motion)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                Input().SendMouseDown(placeOf(event.button));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                Input().SendMouseUp(placeOf(event.button));
            }
            break;
        case SDL_MOUSEWHEEL: Input().SendWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: DeliverTouch(event.tfinger, TouchPhase::Began); break;
        case SDL_FINGERMOTION: DeliverTouch(event.tfinger, TouchPhase::Moved); break;
        case SDL_FINGERUP: DeliverTouch(event.tfinger, TouchPhase::Ended); break;
        // SDL's repeats of a held key are not filtered out, so they arrive as further presses.
        case SDL_KEYDOWN: DeliverKey(event.key.keysym.sym); break;
        case SDL_TEXTINPUT: Input().SendText(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                CancelTouches();
            }
            break;
        default: break;
    }
}

} // namespace

void DeliverWindowEvents(Vec2Int windowSize) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // At least 1 each way, because mouse positions are divided by it.
        Deliver(event, glm::max(windowSize, 1));
    }
}

} // namespace engine
