/*
 * Places a tooltip next to its target and keeps it on the screen. Setup moves the holder to the
 * target's screen point plus the configured offset, sets the text, rebuilds the layout, and then
 * corrects the content against the overlay canvas. The holder carries the wanted position, the
 * content the correction.
 */
#include "game/ui/windows/TooltipWindow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/cameras/CameraService.h"
#include "game/ui/windows/UIExtension.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {

void TooltipConfig::Describe(Fields<TooltipConfig>& fields) {
    fields.Add("HoldToShowDuration", &TooltipConfig::HoldToShowDuration).AtLeast(0.0f);
    fields.Add("TooltipOffset", &TooltipConfig::TooltipOffset);
    fields.Add("Tips", &TooltipConfig::Tips);
}

void TooltipWindow::Describe(Fields<TooltipWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("tooltipHolder", &TooltipWindow::tooltipHolder);
    fields.Add("tooltipContent", &TooltipWindow::tooltipContent);
    fields.Add("tooltipValueText", &TooltipWindow::tooltipValueText);
}

void TooltipWindow::Setup(Transform& target) {
    _tooltipTarget = target.Object();
    tooltipHolder->SetPosition(GetTooltipPosition(target));
    tooltipValueText->SetText(GetTooltipValueText());
    // The shift below is worked out from the content's bounds, so the layout must first take in
    // the new text.
    RebuildLayout(*tooltipContent);
    ShiftTooltipPosition();
}

Vec3 TooltipWindow::GetTooltipPosition(const Transform& target) {
    const Vec2 onScreen = Service::Camera().Camera()->WorldToScreen(target.Position());
    return Vec3(onScreen, 0.0f) + ConfigsData::TooltipConfig()->TooltipOffset;
}

void TooltipWindow::ShiftTooltipPosition() {
    const RectTransform& canvas = RectOf(*Service::UI().GetCanvas(WindowGroup::Overlay));
    const Rect screen = canvas.LocalRect();
    const Bounds bounds = TransformBoundsTo(tooltipContent, canvas);
    const Vec2 min = bounds.center - bounds.extents;
    const Vec2 max = bounds.center + bounds.extents;
    // On each axis, the overhang past the low edge pushes up and the overhang past the high edge
    // pushes down. With a screen from -500 to 500 and content from 450 to 560 that is 0 - 60 =
    // -60; content that fits gives 0.
    const Vec2 shift = glm::max(screen.min - min, 0.0f) - glm::max(max - screen.max, 0.0f);
    tooltipContent->SetLocalPosition(tooltipContent->LocalPosition() + Vec3(shift, 0.0f));
}

} // namespace game
