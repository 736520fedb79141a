/*
 * Joins the text block's measuring and drawing to the rectangle that the graphic occupies.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"

namespace engine {

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Inherit<TextBlock>();
}

float Text::PreferredLength(Axis axis) const {
    // The height depends on where lines wrap, so it is measured at the rectangle's current width,
    // which must be settled first.
    return axis == kHorizontal ? Measure().x : Measure(GetRect().Size().x).y;
}

void Text::Draw(DrawList& list, const Mat4& toScreen, Color inherited) const {
    DrawText(list, toScreen, GetRect().LocalRect(), GetColor(), inherited);
}

} // namespace engine
