/*
 * Queues events as they arrive and replays them at the start of a frame into the pointer, touches,
 * wheel and keystrokes. Each Apply either consumes its event or refuses it, and a refusal ends the
 * replay for that frame. Mouse and first finger share one pointer through MovePointer.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

} // namespace

void InputState::SendTouch(int fingerId, TouchPhase phase, Vec2 position) {
    _queue.emplace_back(Touch{.fingerId = fingerId, .phase = phase, .position = position});
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    // A refused event stays at the front and holds back all behind it, even keystrokes, so the
    // order of input is kept.
    while (!_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, _queue.front())) {
        _queue.pop_front();
    }
}

bool InputState::WasPressed(Key key) const {
    return std::ranges::find(_keystrokes, Keystroke(key)) != _keystrokes.end();
}

void InputState::ForgetLastFrame() {
    // Fields not named here fall back to false, which clears the press and release flags.
    _pointer = {.position = _pointer.position, .isDown = _pointer.isDown};
    _wheel = Vec2(0.0f);
    _keystrokes.clear();
    std::erase_if(_touches, [](const Touch& touch) { return IsOver(touch.phase); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.movement = Vec2(0.0f);
    }
}

bool InputState::Apply(const MouseEvent& event) {
    // Even a plain move waits, so the position seen with a press or release is where it happened.
    if (_pointer.wasPressed || _pointer.wasReleased) {
        return false;
    }
    if (!_pointerFinger) {
        MovePointer(event.phase, event.position);
    }
    return true;
}

bool InputState::Apply(const WheelEvent& event) {
    _wheel += event.notches;
    return true;
}

bool InputState::Apply(const Touch& event) {
    const auto touch = std::ranges::find(_touches, event.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        // Moves and ends of a finger that is not listed are consumed without effect, as happens to
        // one ignored when it came down.
        return event.phase != TouchPhase::Began || BeginTouch(event);
    }
    if (touch->phase == TouchPhase::Began || IsOver(touch->phase)) {
        return false;
    }
    touch->phase = IsOver(event.phase) ? event.phase : TouchPhase::Moved;
    // Several moves in one frame add up: from 10 to 14 to 15 gives 5. The old position is needed
    // here, so it is overwritten afterwards.
    touch->movement += event.position - touch->position;
    touch->position = event.position;
    if (_pointerFinger == event.fingerId) {
        MovePointer(touch->phase, event.position);
    }
    return true;
}

bool InputState::Apply(const Keystroke& event) {
    _keystrokes.push_back(event);
    return true;
}

bool InputState::BeginTouch(const Touch& event) {
    // Beginning now could put a press into the frame of a release.
    if (_pointer.wasReleased) {
        return false;
    }
    // While the mouse holds the pointer down, a finger is listed as a touch but does not take the
    // pointer over.
    if (_touches.empty() && !_pointer.isDown) {
        _pointerFinger = event.fingerId;
        MovePointer(TouchPhase::Began, event.position);
    }
    if (_touches.empty() || _isMultiTouchEnabled) {
        _touches.push_back(event);
    }
    return true;
}

void InputState::MovePointer(TouchPhase phase, Vec2 position) {
    _pointer.position = position;
    if (phase == TouchPhase::Began && !_pointer.isDown) {
        _pointer.wasPressed = true;
        _pointer.isDown = true;
    } else if (IsOver(phase) && _pointer.isDown) {
        _pointer.isDown = false;
        _pointer.wasReleased = true;
        _pointer.wasCancelled = phase == TouchPhase::Cancelled;
        // Letting go of the finger hands the pointer back to the mouse.
        _pointerFinger.reset();
    }
}

} // namespace engine
