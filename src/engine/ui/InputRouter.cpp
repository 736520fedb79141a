/*
 * Each frame, keystrokes go to the control that had the focus beforehand, and only then is the
 * pointer followed. A press collects the controls under it in `_touched`, and from there it ends
 * either as a click on `_pressed` or as a drag by `_dragged`. Starting a drag ends the press, so
 * one gesture does not give both. State is cleared before the handlers for its end are called, so
 * they see the router without it.
 */
#include "engine/ui/InputRouter.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/UserInterface.h"

namespace engine {
namespace {

/// How far a finger may wander and still be tapping, as a fraction of the screen's shorter side.
constexpr float kDragThreshold = 0.022f;

bool IsUsable(const Ref<Control>& control) {
    return control && control->IsUsable();
}

bool IsDrag(Vec2 travel) {
    const Vec2 screen = Screen().Size();
    return glm::length(travel) > kDragThreshold * std::min(screen.x, screen.y);
}

/// Nearest first.
std::vector<Ref<Control>> ControlsAt(Vec2 point) {
    std::vector<Ref<Control>> controls;
    for (Ref<Transform> each = Ui().HitTest(point).element; each; each = each->Parent()) {
        const auto control = each->Object().GetComponent<Control>();
        if (control && control->IsActiveAndEnabled()) {
            controls.push_back(control);
        }
    }
    return controls;
}

template <class... Parameters, class... Args>
void Tell(const Ref<Control>& control, void (Control::*handler)(Parameters...), const Args&... args) {
    // A null control is passed over, so callers may end a press or a drag that never began.
    if (control) {
        RunGuarded(control->Object().Name(), [&] { (*control.*handler)(args...); });
    }
}

} // namespace

void InputRouter::Update() {
    Type();
    const Pointer pointer = Input().GetPointer();
    if (pointer.wasPressed) {
        Press(pointer.position);
    } else if (pointer.isDown || pointer.wasReleased) {
        Move(pointer.position);
    }
    if (pointer.wasReleased) {
        Release(pointer);
    }
    if (Input().Wheel() != Vec2(0.0f)) {
        Scroll(pointer.position, Input().Wheel());
    }
}

void InputRouter::SetFocus(Ref<Control> control) {
    // The focus changes hands before the old control hears of it, so it no longer finds itself
    // focused in `OnFocusLost`. Setting the same control again does not tell it that it lost
    // anything.
    const Ref<Control> previous = std::exchange(_focus, control);
    Input().SetTextWanted(bool(control));
    if (previous != control) {
        Tell(previous, &Control::OnFocusLost);
    }
}

void InputRouter::Forget(Control& control) {
    const Ref<Control> leaving = control;
    if (_pressed == leaving) {
        EndPress();
    }
    if (_dragged == leaving) {
        EndDrag();
    }
    if (_focus == leaving) {
        SetFocus({});
    }
}

void InputRouter::Press(Vec2 point) {
    _touched = ControlsAt(point);
    _pressPoint = _lastPoint = point;
    const Ref<Control> nearest = _touched.empty() ? Ref<Control>() : _touched.front();
    if (nearest != _focus) {
        SetFocus({});
    }

    bool isSwallowed = false;
    for (const Ref<Control>& control : _touched) {
        // The call stands on the right of `|=`, so every usable control hears of the press even
        // after one has swallowed it. Swallowing prevents a click, but `_touched` still lets a
        // drag begin.
        isSwallowed |= IsUsable(control) && control->OnPointerDown();
    }
    if (!isSwallowed && IsUsable(nearest)) {
        _pressed = nearest;
        Tell(_pressed, &Control::OnHeldChanged, true);
    }
}

void InputRouter::Move(Vec2 point) {
    const bool hasMoved = std::exchange(_lastPoint, point) != point;
    // Once a drag has begun `_touched` is empty, so no second taker is found.
    if (const Vec2 travel = point - _pressPoint; hasMoved && IsDrag(travel)) {
        if (const Ref<Control> taker = FindDragTaker(travel)) {
            _touched.clear();
            EndPress();
            _dragged = taker;
            Tell(_dragged, &Control::OnDragBegin, _pressPoint);
        }
    }

    if (!IsUsable(_pressed)) {
        EndPress();
    } else if (hasMoved) {
        // Leaving the control only lifts its held state; the press goes on, and coming back holds
        // it again.
        Tell(_pressed, &Control::OnHeldChanged, Ui().HitTest(point).control == _pressed);
    }

    if (IsUsable(_dragged)) {
        Tell(_dragged, &Control::OnDrag, point);
    } else {
        EndDrag();
    }
}

void InputRouter::Release(const Pointer& pointer) {
    // `EndPress` clears `_pressed`, so the click needs this copy. The control is let go before it
    // is clicked.
    const Ref<Control> pressed = _pressed;
    _touched.clear();
    EndPress();
    EndDrag();
    if (!pointer.wasCancelled && IsUsable(pressed) && Ui().HitTest(pointer.position).control == pressed) {
        Tell(pressed, &Control::OnClick, pointer.position);
    }
}

void InputRouter::Scroll(Vec2 point, Vec2 notches) {
    // The wheel goes outwards from the nearest control until one of them uses it.
    for (const Ref<Control>& control : ControlsAt(point)) {
        if (IsUsable(control) && control->OnWheel(notches)) {
            return;
        }
    }
}

void InputRouter::Type() {
    if (_focus && !_focus->IsUsable()) {
        SetFocus({});
    }
    // `_focus` is read afresh for each keystroke, so those after an Enter that gave up the focus
    // reach nobody.
    for (const Keystroke& keystroke : Input().Keystrokes()) {
        Tell(_focus, &Control::OnKeystroke, keystroke);
    }
}

Ref<Control> InputRouter::FindDragTaker(Vec2 travel) const {
    // A travel of (30, -10) asks all touched controls about the horizontal axis before any about
    // the vertical. A sideways-dragging parent therefore wins over a vertically dragging child. A
    // tie counts as vertical.
    const Axis main = std::abs(travel.x) > std::abs(travel.y) ? kHorizontal : kVertical;
    for (const Axis axis : {main, Across(main)}) {
        for (const Ref<Control>& control : _touched) {
            if (IsUsable(control) && control->DragsAlong(axis)) {
                return control;
            }
        }
    }
    return {};
}

void InputRouter::EndPress() {
    Tell(std::exchange(_pressed, {}), &Control::OnHeldChanged, false);
}

void InputRouter::EndDrag() {
    Tell(std::exchange(_dragged, {}), &Control::OnDragEnd);
}

} // namespace engine
