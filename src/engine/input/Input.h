#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Math.h"

// Positions are screen pixels with the origin at the bottom left.

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
    Vec2 movement{0.0f}; ///< Since the last frame.
};

/// The left mouse button or the first finger, in one frame. It is never both pressed and released in the same one.
struct Pointer {
    Vec2 position{0.0f};
    bool wasPressed = false;
    bool isDown = false; ///< From the frame of the press until the frame before the release.
    bool wasReleased = false;
    bool wasCancelled = false; ///< The release is the system's doing, and must not count as a click.
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Space };

/// A key, or typed UTF-8 text.
using Keystroke = std::variant<Key, std::string>;

/// What the player does. The window or a driver sends events at any time, and the next frame sees them.
///
/// No press or release is ever lost in a slow frame: what follows one waits for the frame after.
class InputState {
public:
    void SendMouseMove(Vec2 position) { _queue.emplace_back(MouseEvent{TouchPhase::Moved, position}); }
    void SendMouseDown(Vec2 position) { _queue.emplace_back(MouseEvent{TouchPhase::Began, position}); }
    void SendMouseUp(Vec2 position) { _queue.emplace_back(MouseEvent{TouchPhase::Ended, position}); }

    /// In notches; y is positive away from the player, and x to the right.
    void SendWheel(Vec2 notches) { _queue.emplace_back(WheelEvent{notches}); }
    void SendTouch(int fingerId, TouchPhase phase, Vec2 position);
    void SendKey(Key key) { _queue.emplace_back(Keystroke(key)); }
    void SendText(std::string text) { _queue.emplace_back(Keystroke(std::move(text))); }

    /// Applies the events that are due.
    void BeginFrame();
    bool HasPendingEvents() const { return !_queue.empty(); }

    const Pointer& GetPointer() const { return _pointer; }
    Vec2 Wheel() const { return _wheel; }

    /// In the order the fingers came down. A finger is listed for the last time in the frame it ends.
    std::span<const Touch> Touches() const { return _touches; }

    /// This frame's, in order.
    std::span<const Keystroke> Keystrokes() const { return _keystrokes; }
    bool WasPressed(Key key) const;

    /// While it is off, a finger that comes down beside another is ignored.
    bool IsMultiTouchEnabled() const { return _isMultiTouchEnabled; }
    void SetMultiTouchEnabled(bool isEnabled) { _isMultiTouchEnabled = isEnabled; }

    /// Tells the window to send text, and a phone to show its keyboard.
    bool IsTextWanted() const { return _isTextWanted; }
    void SetTextWanted(bool isWanted) { _isTextWanted = isWanted; }

private:
    struct MouseEvent {
        TouchPhase phase;
        Vec2 position;
    };

    struct WheelEvent {
        Vec2 notches;
    };

    void ForgetLastFrame();

    // Each returns false, and does nothing, if the event has to wait for the next frame.
    bool Apply(const MouseEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const Touch& event);
    bool Apply(const Keystroke& event);

    bool BeginTouch(const Touch& event);
    void MovePointer(TouchPhase phase, Vec2 position);

    std::deque<std::variant<MouseEvent, WheelEvent, Touch, Keystroke>> _queue;
    Pointer _pointer;
    std::optional<int> _pointerFinger;
    Vec2 _wheel{0.0f};
    std::vector<Touch> _touches;
    std::vector<Keystroke> _keystrokes;
    bool _isMultiTouchEnabled = true;
    bool _isTextWanted = false;
};

inline InputState& Input() {
    return Ambient<InputState>::Current();
}

} // namespace engine
