/*
 * Creates the joystick window on first use and polls it in OnUpdate to read the drag. Presses come
 * back through JoystickTouched during that poll, which is skipped while the joystick is off.
 */
#include "game/ui/input/JoystickService.h"

#include "game/frame/tools/VectorExtensions.h"
#include "game/progression/level/LevelService.h"
#include "game/ui/cameras/CameraService.h"
#include "game/ui/input/JoystickWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {

JoystickService& Service::Joystick() {
    return Get<JoystickService>();
}

void JoystickService::EnableJoystick() {
    if (!_joystickWindow) {
        _joystickWindow = Service::UI().CreateWindow<JoystickWindow>();
        // Subscribed only on creation, so enabling again does not add a second listener.
        _joystickWindow->JoystickTouched.Add(this, &JoystickService::OnFirstTouch);
    }
    ++_firstTouchesOwed;
    _isEnabled = true;
    if (Service::Level().CurrentLevelNo() == 1) {
        _joystickWindow->SetConstantVisibility(true);
    }
}

void JoystickService::DisableJoystick() {
    _isEnabled = false;
    if (_joystickWindow) {
        _joystickWindow->SetConstantVisibility(false);
    }
}

bool JoystickService::IsPressed() const {
    return _joystickWindow && _joystickWindow->IsPressed();
}

void JoystickService::OnUpdate() {
    _joystickDirection = Vec2(0.0f);
    if (_isEnabled && _joystickWindow) {
        const Vec2 onScreen = _joystickWindow->GetJoystickDirection();
        const float yaw = Service::Camera().Camera()->GetTransform().LocalEulerAngles().y;
        _joystickDirection = Rotate(onScreen, -yaw);
    }
}

void JoystickService::OnFirstTouch() {
    // The count is zeroed before raising, so a listener that enables the joystick again earns a
    // touch at the next press, not in this loop.
    for (int owed = std::exchange(_firstTouchesOwed, 0); owed > 0; --owed) {
        OnJoystickFirstTouch.Raise();
    }
}

} // namespace game
