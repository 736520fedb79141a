#pragma once

#include <span>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "game/frame/services/Service.h"

namespace game {

/// Turns fingers on a phone, and the mouse elsewhere, into gestures. Points are in screen pixels.
class TouchService final : public IService {
public:
    TouchService();
    explicit TouchService(bool isMobile);

    /// Pinches and the wheel are reported even while it is off.
    void Enable(bool isEnabled) { _isEnabled = isEnabled; }

    void TouchMoved(engine::Vec3 delta) const { Swipe(engine::Vec2(delta)); }

    /// Makes the space key tap where the mouse is.
    void UpdateKeyboard();

    void OnUpdate() override;
    void DeInit() override;

    engine::Event<engine::Vec3> OnTouchBegin;

    /// In every frame of a press.
    engine::Event<engine::Vec3> OnTouch;

    /// At the end of a press that hardly moved.
    engine::Event<engine::Vec3> OnTouchEnd;

    /// At the end of any press.
    engine::Event<engine::Vec3> OnTouchHoldEnd;

    /// With the movement since the last frame.
    engine::Event<engine::Vec2> OnSwiped;

    /// With the centre, and by how much the fingers have spread.
    engine::Event<engine::Vec3, float> OnPinchZoom;

private:
    void UpdateMouse();
    void UpdateTouch();
    void FollowFinger(std::span<const engine::Touch> touches);
    void Pinch(const engine::Touch& first, const engine::Touch& second);

    void Begin(engine::Vec2 point);
    void Hold(engine::Vec2 point) const;
    void Swipe(engine::Vec2 movement) const;
    void CheckClick(engine::Vec2 point);
    void End(engine::Vec2 point) const;

    const bool _isMobile;
    const float _clickThreshold; ///< Squared.
    engine::Vec2 _touchBeginPosition{0.0f};
    engine::Vec2 _oldMousePosition{0.0f};
    int _currentFingerId = 0;
    bool _isTouch = false;
    bool _isClick = false;
    bool _isPinching = false;
    bool _isEnabled = true;
};

} // namespace game
