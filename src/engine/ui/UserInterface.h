#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Roster.h"
#include "engine/ui/InputRouter.h"

namespace engine {

class Canvas;
class DrawList;
class Layout;

/// What a tap reaches.
struct UiHit {
    /// The frontmost element that catches it; empty if the tap goes through to the world.
    Ref<RectTransform> element;

    /// The control that the element belongs to, usable or not; empty if the element merely blocks.
    Ref<Control> control;
};

/// Runs the canvases: their input, their layout and their drawing. None of it needs a GL context.
class UserInterface {
public:
    /// Brings the layout up to date first.
    UiHit HitTest(Vec2 screenPoint);

    // The frame's phases.
    void HandleInput();
    void UpdateLayout();
    void Draw(DrawList& list);

    Roster<Canvas>& Canvases() { return _canvases; }
    Roster<Layout>& Layouts() { return _layouts; }
    InputRouter& Router() { return _router; }

private:
    void FitCanvases();
    std::vector<Canvas*> BackToFront();

    Roster<Canvas> _canvases;
    Roster<Layout> _layouts;
    InputRouter _router;
};

inline UserInterface& Ui() {
    return Ambient<UserInterface>::Current();
}

} // namespace engine
