/*
 * Draws a sprite, or a plain quad without one, into its rectangle. DrawShape first fits the
 * rectangle or the texture region to the mode, then cuts both by the fill, and finally picks a
 * pie, tiles, a sliced sprite or a single quad. CutoutMaskUI draws through it too, with a paint of
 * its own.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle{0.5f};

/// The part of the unit square that a straight fill shows.
Rect FilledPart(FillDirection direction, float amount) {
    const Axis axis = direction == FillDirection::Up || direction == FillDirection::Down ? kVertical : kHorizontal;
    Rect part = kUnitRect;
    if (direction == FillDirection::Left || direction == FillDirection::Down) {
        // These two fill from the high end: Left at 0.3 shows x from 0.7 to 1.
        part.min[axis] = 1.0f - amount;
    } else {
        part.max[axis] = amount;
    }
    return part;
}

/// Where a clock's hand meets the edge of the unit square after that many turns.
Vec2 PointOnEdge(float turns) {
    const Vec2 hand(std::sin(2.0f * kPi * turns), std::cos(2.0f * kPi * turns));
    // Dividing by the longer component pushes the hand out to the square: 0 turns gives the middle
    // of the top edge, 1/8 the top right corner.
    return kMiddle + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

void AddPie(DrawList& list, const Mat4& toScreen, const Rect& rect, const TextureRegion& region, float turns,
            const Paint& paint) {
    const auto corner = [&](Vec2 uv) { return Corner{toScreen * Vec4(rect.PointAt(uv), 0.0f, 1.0f), uv}; };
    const auto edge = [&](int eighths) {
        return corner(PointOnEdge(std::min(static_cast<float>(eighths) / 8.0f, turns)));
    };
    // Each quad spans a quarter turn, and its middle edge point falls on a corner of the square.
    // Points past the end are held at turns: 0.3 makes two quads, the second with edge points at
    // 0.25, 0.3 and 0.3.
    for (int eighths = 0; static_cast<float>(eighths) < turns * 8.0f; eighths += 2) {
        list.AddFreeQuad({corner(kMiddle), edge(eighths), edge(eighths + 1), edge(eighths + 2)}, region, paint);
    }
}

Rect MiddlePart(Vec2 fractions) {
    return Rect::FromSize(kMiddle - fractions * 0.5f, fractions);
}

/// The largest scale at which the sprite's borders fit. Shrinking them all alike keeps a thin bar's ends round.
float RoomForBorders(const Sprite& sprite, const Rect& rect) {
    const Vec4 border = sprite.Border();
    // The floor of 1 avoids a division by 0 for a side without borders. Borders of 20 + 20 in a
    // width of 30 give 0.75.
    const Vec2 room = rect.Size() / glm::max(Vec2(border.x + border.z, border.y + border.w), 1.0f);
    return std::min(room.x, room.y);
}

} // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::sprite).Optional();
    fields.Add("mode", &Image::mode);
    fields.Add("spriteScale", &Image::spriteScale).Above(0.0f);
    fields.Add("fill", &Image::fill);
    fields.Add("fillAmount", &Image::fillAmount).Between(0.0f, 1.0f);
    fields.Add("additive", &Image::additive);
    fields.AddProperty("fillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(const Sprite* newSprite) {
    // The preferred length comes from the sprite, so only a real change disturbs the layout.
    if (std::exchange(sprite, newSprite) != newSprite) {
        GetRect().InvalidateLayout();
    }
}

float Image::PreferredLength(Axis axis) const {
    return sprite != nullptr ? sprite->Size()[axis] * spriteScale : Graphic::PreferredLength(axis);
}

void Image::Draw(DrawList& list, const Mat4& toScreen, Color inherited) const {
    DrawShape(list, toScreen, {.tint = GetColor() * inherited, .isAdditive = additive});
}

void Image::DrawShape(DrawList& list, const Mat4& toScreen, const Paint& paint) const {
    Rect rect = GetRect().LocalRect();
    if (rect.IsEmpty() || fillAmount <= 0.0f) {
        return;
    }
    const Sprite* shown = _standIn != nullptr ? _standIn : sprite;
    TextureRegion region = shown != nullptr ? shown->Region() : TextureRegion();
    const Vec2 stretch = shown != nullptr ? rect.Size() / shown->Size() : Vec2(1.0f);
    if (mode == ImageMode::Contain) {
        // A 100 x 100 sprite in a 200 x 100 rectangle has stretch 2, 1, so it gets the middle half
        // of the width.
        rect = rect.Part(MiddlePart(std::min(stretch.x, stretch.y) / stretch));
    } else if (mode == ImageMode::Cover) {
        // In the same case the region keeps its full width and the middle half of its height.
        region = region.Part(MiddlePart(stretch / std::max(stretch.x, stretch.y)));
    }

    const Rect part = FilledPart(fill, fillAmount);
    // A partial clockwise fill is a pie in every mode. At 1 the part is the whole square, so the
    // usual branches serve.
    if (fill == FillDirection::Clockwise && fillAmount < 1.0f) {
        AddPie(list, toScreen, rect, region, fillAmount, paint);
    } else if (mode == ImageMode::Tile) {
        // The size counts copies of the sprite along each side; only the fraction of the offset
        // matters, as the pattern repeats.
        const Rect repeats = Rect::FromSize(glm::fract(_textureOffset), stretch / spriteScale);
        list.AddTiled(toScreen, rect.Part(part), region, repeats.Part(part), paint);
    } else if (mode == ImageMode::Stretch && shown != nullptr && shown->Border() != Vec4(0.0f)) {
        // The border scale is measured on the full rectangle, so it does not change as the fill
        // moves.
        list.AddSliced(toScreen, rect.Part(part), *shown, std::min(spriteScale, RoomForBorders(*shown, rect)), paint);
    } else {
        // The same part of rectangle and region is taken, so a fill uncovers the picture rather
        // than squeezing it.
        list.AddQuad(toScreen, rect.Part(part), region.Part(part), paint);
    }
}

} // namespace engine
