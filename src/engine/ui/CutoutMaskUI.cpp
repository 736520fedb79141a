/*
 * Draws an image around a hole shaped by another image, and lets taps through there. Without an
 * enabled hole it draws and catches as a whole.
 */
#include "engine/ui/CutoutMaskUI.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"

namespace engine {

void CutoutMaskUI::Describe(Fields<CutoutMaskUI>& fields) {
    fields.Inherit<Image>();
    fields.Add("hole", &CutoutMaskUI::hole);
}

bool CutoutMaskUI::Covers(Vec2 screenPoint) const {
    return Image::Covers(screenPoint) && !(HasHole() && hole->GetRect().ContainsScreenPoint(screenPoint));
}

void CutoutMaskUI::Draw(DrawList& list, const Mat4& toScreen, Color inherited) const {
    if (HasHole()) {
        // The hole must enter the list before the image that is cut around it. Its own transform
        // places it, not toScreen.
        hole->DrawShape(list, hole->GetRect().LocalToWorld(), {.cutOut = CutOut::Hole});
    }
    DrawShape(list, toScreen, {.tint = GetColor() * inherited, .cutOut = CutOut::AroundHoles});
}

} // namespace engine
