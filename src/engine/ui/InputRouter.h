#pragma once

#include <vector>

#include "engine/ui/Control.h"

namespace engine {

/// Turns the frame's input into presses, clicks, drags and keystrokes for the controls. It follows only the first
/// finger, so two buttons are never pressed at once.
class InputRouter {
public:
    void Update();

    /// The control that has the keyboard, if any. It loses it to a press anywhere else.
    Ref<Control> Focus() const { return _focus; }
    void SetFocus(Ref<Control> control);

    /// Ends whatever `control` has a part in.
    void Forget(Control& control);

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(const Pointer& pointer);
    void Scroll(Vec2 point, Vec2 notches);
    void Type();

    Ref<Control> FindDragTaker(Vec2 travel) const;
    void EndPress();
    void EndDrag();

    /// What the pointer came down on and the controls above it, nearest first; empty once a drag has begun.
    std::vector<Ref<Control>> _touched;
    Vec2 _pressPoint{0.0f};
    Vec2 _lastPoint{0.0f};
    Ref<Control> _pressed;
    Ref<Control> _dragged;
    Ref<Control> _focus;
};

} // namespace engine
