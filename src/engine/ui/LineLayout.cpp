/*
 * Arranges in two steps: it first measures the items and fits its own rectangle to them, then
 * places them in the room inside the padding. Items with a weight add nothing to the measured
 * length and divide what the others leave.
 */
#include "engine/ui/LineLayout.h"

#include "engine/ui/UiCodecs.h"

namespace engine {
namespace {

float WeightOf(const RectTransform& item) {
    const auto wishes = item.Object().GetComponent<LayoutItem>();
    return wishes ? wishes->Weight() : 0.0f;
}

} // namespace

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<Layout>();
    fields.Add("padding", &LineLayout::padding);
    fields.Add("spacing", &LineLayout::spacing);
    fields.Add("align", &LineLayout::align);
    fields.Add("stretch", &LineLayout::stretch);
}

void LineLayout::Arrange() {
    const Axis across = Across(_along);
    const std::vector<RectTransform*> items = Items();

    // The check for no items matters, as `size() - 1` would wrap round.
    float length = items.empty() ? 0.0f : spacing * static_cast<float>(items.size() - 1);
    float breadth = 0.0f;
    float totalWeight = 0.0f;
    for (const RectTransform* item : items) {
        const float weight = WeightOf(*item);
        length += weight > 0.0f ? 0.0f : item->Size()[_along];
        breadth = std::max(breadth, item->Size()[across]);
        totalWeight += weight;
    }
    FitTo(_along, length + padding.Total()[_along]);
    FitTo(across, breadth + padding.Total()[across]);

    // Read after `FitTo`, which may just have changed the rectangle.
    const Rect room = padding.Shrink(RectOf(*this).LocalRect());
    // With a room of 300, spacing 10, one item of 100 and weights 1 and 3, `length` is 120 and 180
    // is shared as 45 and 135. If nothing is left, weighted items get no length.
    const float shared = totalWeight > 0.0f ? std::max(room.Size()[_along] - length, 0.0f) : 0.0f;
    length += shared;
    const float start = Lerp(room.min[_along], room.max[_along] - length, align.Center()[_along]);
    float used = 0.0f;
    for (RectTransform* item : items) {
        Vec2 size = item->Size();
        if (const float weight = WeightOf(*item); weight > 0.0f) {
            size[_along] = shared * weight / totalWeight;
        }
        if (stretch) {
            size[across] = room.Size()[across];
        }
        Vec2 corner = room.min + (room.Size() - size) * align.Center();
        // Vertical coordinates grow upwards, so a column counts down from its top: items of 40 and
        // 60 with spacing 10 start at 70 and 0.
        corner[_along] = start + (_along == kHorizontal ? used : length - used - size.y);
        item->PlaceAt(Rect::FromSize(corner, size));
        used += size[_along] + spacing;
    }
}

} // namespace engine
