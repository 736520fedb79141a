/*
 * Reduces mouse or finger input to the same few gestures, since both paths go through the same
 * helpers from Begin to End. A press starts as a possible click and loses that once it strays too
 * far. On touch, one finger is followed by its id, and a second finger turns the gesture into a
 * pinch.
 */
#include "game/ui/input/TouchService.h"

#include "game/frame/tools/PlatformUtils.h"

using namespace engine;

namespace game {
namespace {

constexpr float kClickFractionOfScreen = 0.01f;
constexpr float kPinchPerWheelNotch = 5.0f;

// One hundredth of the shorter side, squared: 1080 by 1920 gives 10.8 pixels, so 116.64. The
// constructor reads it once, so a later change of resolution has no effect.
float SquaredClickDistance() {
    const float distance = kClickFractionOfScreen * static_cast<float>(std::min(Screen().Size().x, Screen().Size().y));
    return distance * distance;
}

} // namespace

TouchService& Service::Touch() {
    return Get<TouchService>();
}

TouchService::TouchService() : TouchService(PlatformUtils::IsMobile()) {}

TouchService::TouchService(bool isMobile) : _isMobile(isMobile), _clickThreshold(SquaredClickDistance()) {}

void TouchService::UpdateKeyboard() {
    if (Input().WasPressed(Key::Space)) {
        // Begin marks a click and End finds it still set, so the tap raises OnTouchEnd as well as
        // OnTouchHoldEnd.
        Begin(Input().GetPointer().position);
        End(Input().GetPointer().position);
    }
}

void TouchService::OnUpdate() {
    if (_isMobile) {
        UpdateTouch();
    } else {
        UpdateMouse();
    }
}

void TouchService::DeInit() {
    OnSwiped.Clear();
    OnTouch.Clear();
    OnTouchBegin.Clear();
    OnTouchEnd.Clear();
    OnTouchHoldEnd.Clear();
}

void TouchService::UpdateMouse() {
    const Pointer mouse = Input().GetPointer();
    if (mouse.wasPressed) {
        _oldMousePosition = mouse.position;
        Begin(mouse.position);
        Hold(mouse.position);
    } else if (mouse.isDown) {
        // The exchange returns last frame's position while storing this one: from 100 to 103 is a
        // swipe of 3.
        Swipe(mouse.position - std::exchange(_oldMousePosition, mouse.position));
        Hold(mouse.position);
        CheckClick(mouse.position);
    } else if (mouse.wasReleased) {
        End(mouse.position);
    }
    if (const float notches = Input().Wheel().y; notches != 0.0f) {
        OnPinchZoom.Raise(Vec3(mouse.position, 0.0f), notches * kPinchPerWheelNotch);
    }
}

void TouchService::UpdateTouch() {
    const std::span<const Touch> touches = Input().Touches();
    if (!_isTouch) {
        for (const Touch& touch : touches) {
            if (touch.phase == TouchPhase::Began) {
                _isTouch = true;
                _currentFingerId = touch.fingerId;
                Begin(touch.position);
                Hold(touch.position);
            }
        }
    } else if (touches.size() >= 2) {
        Pinch(touches[0], touches[1]);
    } else {
        FollowFinger(touches);
    }
    // Cleared only once no finger is left, so a finger that remains after a pinch does not end as
    // a click.
    if (touches.empty()) {
        _isPinching = false;
    }
}

void TouchService::FollowFinger(std::span<const Touch> touches) {
    const auto touch = std::ranges::find(touches, _currentFingerId, &Touch::fingerId);
    // The finger can lift while a pinch is being handled instead; it is then dropped without an
    // end event.
    if (touch == touches.end()) {
        _isTouch = false;
        return;
    }
    switch (touch->phase) {
        case TouchPhase::Began: break;
        case TouchPhase::Moved:
            Swipe(touch->movement);
            CheckClick(touch->position);
            Hold(touch->position);
            break;
        // A still finger must keep OnTouch coming in each frame.
        case TouchPhase::Stationary: Hold(touch->position); break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!_isPinching) {
                End(touch->position);
            }
            _isTouch = false;
            break;
    }
}

void TouchService::Pinch(const Touch& first, const Touch& second) {
    _isPinching = true;
    const float distance = glm::distance(first.position, second.position);
    // Taking off each movement gives last frame's positions: fingers now at 100 and 300 that moved
    // -10 and 10 were 180 apart and are now 200, so the spread is 20.
    const float before = glm::distance(first.position - first.movement, second.position - second.movement);
    OnPinchZoom.Raise(Vec3((first.position + second.position) / 2.0f, 0.0f), distance - before);
}

void TouchService::Begin(Vec2 point) {
    if (_isEnabled) {
        _touchBeginPosition = point;
        _isClick = true;
        OnTouchBegin.Raise(Vec3(point, 0.0f));
    }
}

void TouchService::Hold(Vec2 point) const {
    if (_isEnabled) {
        OnTouch.Raise(Vec3(point, 0.0f));
    }
}

void TouchService::Swipe(Vec2 movement) const {
    if (_isEnabled) {
        OnSwiped.Raise(movement);
    }
}

void TouchService::CheckClick(Vec2 point) {
    // Once lost, a click cannot come back before the next Begin, even if the pointer returns to
    // its start.
    _isClick = _isClick && SquaredLength(point - _touchBeginPosition) <= _clickThreshold;
}

void TouchService::End(Vec2 point) const {
    if (_isEnabled) {
        if (_isClick) {
            OnTouchEnd.Raise(Vec3(point, 0.0f));
        }
        OnTouchHoldEnd.Raise(Vec3(point, 0.0f));
    }
}

} // namespace game
