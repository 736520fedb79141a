/*
 * Turns the pointer into a knob position and a direction, one read per frame. A press fixes the
 * origin and returns zero, later frames measure the drag from it, and release recentres the knob
 * and restores the constant visibility.
 */
#include "game/ui/input/JoystickWindow.h"

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/input/JoystickConfig.h"

using namespace engine;

namespace game {
namespace {

/// How many times further the finger goes than the knob.
constexpr float kKnobGearing = 2.5f;

} // namespace

void JoystickWindow::Describe(Fields<JoystickWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("joystickParent", &JoystickWindow::_joystickParent);
    fields.Add("joystickHandle", &JoystickWindow::_joystickHandle);
}

Vec2 JoystickWindow::GetJoystickDirection() {
    const Pointer& pointer = Input().GetPointer();
    // The frame of release still counts as pressed.
    _isPressed = pointer.isDown || pointer.wasReleased;
    if (pointer.wasPressed) {
        JoystickTouched.Raise();
        tapStartPosition = pointer.position;
        ChangeJoystickVisibility(true);
    } else if (pointer.isDown) {
        return Drag(pointer.position - tapStartPosition);
    } else if (pointer.wasReleased) {
        ChangeJoystickVisibility(_isConstantlyVisible);
        _joystickHandle->SetAnchoredPosition(Vec2(0.0f));
    }
    return Vec2(0.0f);
}

void JoystickWindow::SetConstantVisibility(bool isVisible) {
    _isConstantlyVisible = isVisible;
    ChangeJoystickVisibility(isVisible);
}

void JoystickWindow::ChangeJoystickVisibility(bool isVisible) {
    _joystickParent->SetActive(isVisible);
}

Vec2 JoystickWindow::Drag(Vec2 delta) {
    const JoystickConfig& config = *ConfigsData::Joystick();
    const Vec2 direction = Normalized(delta);
    // With a radius of 200, a drag of 100 pixels gives 0.5 and puts the knob 40 from the centre;
    // from 200 pixels on, they stay at 1 and 80.
    const float fraction = Clamp01(glm::length(delta) / config.JoystickRadius);
    joystickDirectionLinear = direction * fraction;
    _joystickHandle->SetAnchoredPosition(joystickDirectionLinear * config.JoystickRadius / kKnobGearing);
    // The knob moves linearly; only the returned length goes through the curve.
    return direction * config.JoystickSensitivityCurve.Evaluate(fraction);
}

} // namespace game
