#pragma once

#include "engine/ui/RectTransform.h"
#include "game/ui/windows/Window.h"

namespace engine {
class Camera;
}

namespace game {

/// A joystick that any press on the screen takes hold of. It shows where its template places it.
class JoystickWindow final : public Window {
public:
    static void Describe(engine::Fields<JoystickWindow>& fields);

    /// Reads the pointer and moves the knob. To be called once a frame.
    engine::Vec2 GetJoystickDirection();

    /// Whether it stays between presses; it comes or goes at once.
    void SetConstantVisibility(bool isVisible);
    void ChangeJoystickVisibility(bool isVisible);

    bool IsPressed() const { return _isPressed; }

    engine::Event<> JoystickTouched;

private:
    engine::Vec2 Drag(engine::Vec2 delta);

    engine::Ref<engine::GameObject> _joystickParent;
    engine::Ref<engine::RectTransform> _joystickHandle;

    // Nothing reads these two, since the joystick does not move to the press.
    engine::Ref<engine::RectTransform> _canvasRect;
    engine::Ref<engine::Camera> _cam;

    engine::Vec2 tapStartPosition{0.0f};
    engine::Vec2 joystickDirectionLinear{0.0f}; ///< The drag before the sensitivity curve; at most 1 long.
    bool _isConstantlyVisible = false;
    bool _isPressed = false;
};

} // namespace game
