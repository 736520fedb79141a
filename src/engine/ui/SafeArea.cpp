/*
 * Turns the screen's safe area into anchors by dividing its corners by the screen's size. Each
 * frame checks again, but the anchors are set only when the area or the size has changed, and a
 * screen without area is skipped, which also avoids dividing by zero.
 */
#include "engine/ui/SafeArea.h"

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCodecs.h"

namespace engine {

void SafeArea::Describe(Fields<SafeArea>& fields) {
    fields.Check(FindMissingRect);
}

Rect SafeArea::GetSafeArea() {
    return Screen().SafeArea();
}

void SafeArea::OnCreate() {
    _panel = RectOf(*this);
}

void SafeArea::Refresh() {
    const Rect area = GetSafeArea();
    const Vec2 screen = Screen().Size();
    if (HasArea(screen) && (area != LastSafeArea || screen != _lastScreenSize)) {
        LastSafeArea = area;
        _lastScreenSize = screen;
        _panel->SetAnchors({area.min / screen, area.max / screen});
    }
}

} // namespace engine
