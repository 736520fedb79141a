#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/frame/services/Service.h"

namespace game {

class JoystickWindow;

/// Owns the on-screen joystick, and turns its drag into a direction relative to the camera.
class JoystickService final : public IService {
public:
    /// Each call earns one `OnJoystickFirstTouch` at the next press.
    void EnableJoystick();
    void DisableJoystick();

    bool IsEnabled() const { return _isEnabled; }
    bool IsPressed() const;

    /// Zero while it is disabled.
    engine::Vec2 JoystickDirection() const { return _joystickDirection; }

    void OnUpdate() override;

    engine::Event<> OnJoystickFirstTouch;

private:
    void OnFirstTouch();

    engine::Ref<JoystickWindow> _joystickWindow;
    engine::Vec2 _joystickDirection{0.0f};
    bool _isEnabled = false;
    int _firstTouchesOwed = 0;
};

} // namespace game
