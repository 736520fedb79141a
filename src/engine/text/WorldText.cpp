#include "engine/text/WorldText.h"

#include "engine/assets/Fields.h"

namespace engine {

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Inherit<WorldDrawable>();
    fields.Inherit<TextBlock>();
    fields.Add("color", &WorldText::color);
    fields.Add("size", &WorldText::size);
    fields.AddProperty("color", &WorldText::SetColor);
    fields.AddProperty<float>("alpha", [](WorldText& self, float alpha) { self.color.a = alpha; });
}

void WorldText::Draw(DrawList& list, const View& view) {
    // World texts come many at a time, and seldom change.
    DrawText(list, view.worldToScreen * GetTransform().LocalToWorld(), {size * -0.5f, size * 0.5f}, color, kWhite,
             /*isPictured=*/true);
}

} // namespace engine
