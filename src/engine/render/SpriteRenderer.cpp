/*
 * Turns a sprite, its material and its object's transform into quads on a draw list. `Draw` works
 * out a rectangle around the pivot and picks a mode; plain and tiled sprites both go through
 * `DrawCopy`, which applies the material's tiling. Sliced ones take only the material's colours.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Pattern.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<WorldDrawable>();
    fields.Add("sprite", &SpriteRenderer::sprite).Optional();
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("mode", &SpriteRenderer::mode);
    fields.Add("size", &SpriteRenderer::size);
    fields.Add("flipX", &SpriteRenderer::flipX);
    fields.Add("flipY", &SpriteRenderer::flipY);
    fields.Add("material", &SpriteRenderer::material);
    fields.AddProperty("color", &SpriteRenderer::SetColor);
    fields.AddProperty<float>("alpha", [](SpriteRenderer& renderer, float alpha) { renderer.color.a = alpha; });
}

// A size that was set wins even without a sprite; with neither, the size is zero.
Vec2 SpriteRenderer::Size() const {
    return size.value_or(sprite != nullptr ? sprite->Size() / sprite->PixelsPerUnit() : Vec2(0.0f));
}

void SpriteRenderer::Draw(DrawList& list, const View& view) {
    if (sprite == nullptr) {
        return;
    }
    const Vec3 mirror(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1.0f);
    // The mirror is the rightmost factor, so it acts on local points first, about the origin,
    // which is the pivot.
    const Mat4 toScreen = glm::scale(view.worldToScreen * GetTransform().LocalToWorld(), mirror);
    // With pivot (0.5, 0) and size (2, 4) this runs from (-1, 0) to (1, 4).
    const Rect rect = Rect::FromSize(-sprite->Pivot() * Size(), Size());
    switch (mode) {
        case SpriteMode::Plain: DrawCopy(list, toScreen, rect, kUnitRect); break;
        case SpriteMode::Sliced:
            list.AddSliced(toScreen, rect, *sprite, 1.0f / sprite->PixelsPerUnit(), material.PaintWith(color));
            break;
        case SpriteMode::Tiled:
            // Counts copies: 5 units of a sprite 64 design pixels wide, at 32 pixels a unit, give
            // 5 * 32 / 64 = 2.5, so the third copy is cut in half.
            ForEachCopy(rect, {Vec2(0.0f), Size() * sprite->PixelsPerUnit() / sprite->Size()},
                        [&](const Rect& piece, const Rect& part) { DrawCopy(list, toScreen, piece, part); });
            break;
    }
}

void SpriteRenderer::DrawCopy(DrawList& list, const Mat4& toScreen, const Rect& rect, const Rect& part) const {
    // With the default tiling this is just `part`.
    list.AddTiled(toScreen, rect, sprite->Region(), material.Repeats().Part(part), material.PaintWith(color));
}

} // namespace engine
