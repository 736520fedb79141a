#pragma once

#include "engine/core/Color.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// How a control changes the drawing of its object and everything below it. Nothing really moves, so a look never
/// fights a tween or shifts the area that a finger must stay in.
struct Look {
    Mat4 warp{1.0f}; ///< From screen pixels to screen pixels.
    Color tint = kWhite;
};

/// An element that answers the player. A tap on its rectangle, or on anything below it that catches hits, is its own.
/// An image on its own object that catches no hits leaves the rectangle open.
///
/// Handlers may destroy or deactivate anything. A control that is disabled in mid-gesture hears no more of it.
class Control : public Component {
public:
    static void Describe(Fields<Control>& fields);

    RectTransform& GetRect() { return RectOf(*this); }
    const RectTransform& GetRect() const { return RectOf(*this); }

    /// The control's own switch. Without it the control still catches taps.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);

    /// Active, enabled and interactable, and below no group that is not interactable.
    bool IsUsable() const;

    /// How far beyond its rectangle it can be touched.
    const Edges& HitPadding() const { return hitPadding; }

    virtual Look GetLook() const { return {}; }

protected:
    /// A subclass that overrides it calls it.
    void OnDisable() override;

    virtual void OnInteractableChanged() {}

private:
    friend class InputRouter;

    // Points are in screen pixels.

    /// The pointer came down on it or on a control below it. True keeps that press from becoming a click.
    virtual bool OnPointerDown() { return false; }

    /// Whether it is being held down with the pointer over it.
    virtual void OnHeldChanged(bool /*isHeld*/) {}
    virtual void OnClick(Vec2 /*point*/) {}

    /// A drag goes to the nearest control upwards that drags along its main direction, and cancels the click.
    virtual bool DragsAlong(Axis /*axis*/) const { return false; }
    virtual void OnDragBegin(Vec2 /*point*/) {}

    /// Every frame, whether the pointer moves or not.
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnDragEnd() {}

    /// False passes the wheel on to the control above.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    // For the control that has the keyboard.
    virtual void OnKeystroke(const Keystroke& /*keystroke*/) {}
    virtual void OnFocusLost() {}

    bool interactable = true;
    Edges hitPadding;
};

} // namespace engine
