/*
 * Keeps a canvas's rectangle matched to the screen and lists the canvas with the user interface
 * while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Rect.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiCodecs.h"
#include "engine/ui/UserInterface.h"

namespace engine {
namespace {

/// A minimised window may report no size at all.
Vec2 ScreenSize() {
    // At least one pixel each way keeps the scale above 0, since FitToScreen divides by it.
    return glm::max(Screen().Size(), Vec2Int(1));
}

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("sortingOrder", &Canvas::sortingOrder);
    fields.Add("referenceSize", &Canvas::referenceSize).Check(HasArea, "must be above 0");
    fields.Check(FindMissingRect);
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = ScreenSize() / referenceSize;
    // The tighter side decides: 1440 x 1920 pixels against 1080 x 1920 gives 1.33 and 1, so the
    // scale is 1 and the canvas 1440 units wide.
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
    RectTransform& rect = RectOf(*this);
    const Vec3 scale(ScaleFactor());
    // The position is that of the pivot, so the rectangle's low corner lands on pixel 0, 0.
    const Vec3 position(ScreenSize() * rect.Pivot(), 0.0f);
    rect.SetSizeDelta(ScreenSize() / scale.x);
    if (rect.LocalScale() != scale || rect.LocalPosition() != position) {
        rect.SetLocalScale(scale);
        rect.SetLocalPosition(position);
    }
}

void Canvas::OnEnable() {
    // Fitted first, so that it has its size by the time it is listed.
    FitToScreen();
    Ui().Canvases().Add(*this);
}

void Canvas::OnDisable() {
    Ui().Canvases().Remove(*this);
}

} // namespace engine
