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
    DrawText(list, view.worldToScreen * GetTransform().LocalToWorld(), Box(), color, kWhite, /*isPictured=*/true);
}

Rect WorldText::Bounds() const {
    const TextLayout& layout = LayoutIn(Box());
    Rect bounds = layout.Caret(0);
    for (int character = 1; character <= CharacterCount(); ++character) {
        const Rect caret = layout.Caret(static_cast<std::size_t>(character));
        bounds = {glm::min(bounds.min, caret.min), glm::max(bounds.max, caret.max)};
    }
    return bounds;
}

Rect WorldText::Box() const {
    return {size * -0.5f, size * 0.5f};
}

} // namespace engine
