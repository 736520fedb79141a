/*
 * Colours a unit's health bar from a style set and lays out its parts for a given width.
 * `ApplyStyle` and `SetWidth` are independent of each other. `SetWidth` also passes the inner
 * width to the separator, which uses it only at its next `SetHp`, so the width should be set
 * first.
 */
#include "game/ui/progress_bar/EntityHealthViewStyle.h"

#include <limits>

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "game/ui/progress_bar/EntityHealthViewSeparator.h"
#include "game/ui/progress_bar/ProgressBar.h"

using namespace engine;

namespace game {
namespace {

// Averages two colours byte by byte. The sum is made in `int`, so it cannot overflow a byte, and
// the half is rounded down: 200 and 101 give 150.
Color MidpointInBytes(Color left, Color right) {
    auto bytes = left.ToBytes();
    std::ranges::transform(bytes, right.ToBytes(), bytes.begin(),
                           [](int from, int to) { return static_cast<std::uint8_t>((from + to) / 2); });
    return Color::FromBytes(bytes);
}

void SetLocalX(Transform& transform, float x) {
    const Vec3 position = transform.LocalPosition();
    transform.SetLocalPosition({x, position.y, position.z});
}

} // namespace

void ProgressBarStyleSet::Describe(Fields<ProgressBarStyleSet>& fields) {
    fields.Add("colorBarLeft", &ProgressBarStyleSet::colorBarLeft);
    fields.Add("colorBarRight", &ProgressBarStyleSet::colorBarRight);
    fields.Add("colorBack", &ProgressBarStyleSet::colorBack);
    fields.Add("levelLabelColor", &ProgressBarStyleSet::levelLabelColor);
}

void EntityHealthViewStyle::Describe(Fields<EntityHealthViewStyle>& fields) {
    using Self = EntityHealthViewStyle;
    fields.Add("progressBarStyleSets", &Self::progressBarStyleSets);
    fields.Add("fillImage", &Self::fillImage);
    fields.Add("backImages", &Self::backImages);
    fields.Add("levelLabel", &Self::levelLabel);
    fields.Add("widthRoot", &Self::widthRoot);
    fields.Add("fillRoot", &Self::fillRoot);
    fields.Add("levelLabelParent", &Self::levelLabelParent);
    fields.Add("levelLabelBack", &Self::levelLabelBack).Optional();
    fields.Add("progressBar", &Self::progressBar);
    fields.Add("entityHealthViewSeparator", &Self::entityHealthViewSeparator);
}

float EntityHealthViewStyle::CalculateHorizontalDistance(std::span<const Ref<Collider>> colliders) {
    // The limits start reversed so that the first collider replaces both. It has to be `lowest`,
    // as `min` of a float is a tiny positive number and would be wrong for colliders left of zero.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const Ref<Collider>& collider : colliders) {
        const Bounds bounds = collider->GetBounds();
        left = std::min(left, bounds.center.x - bounds.extents.x);
        right = std::max(right, bounds.center.x + bounds.extents.x);
    }
    // Centres 0 and 2 with extents 1 and 0.5 span from -1 to 2.5, which gives 3.5. Gaps between
    // colliders count too.
    return colliders.empty() ? 0.0f : right - left;
}

void EntityHealthViewStyle::ApplyStyle(int index) {
    // A negative index turns into a huge one in the cast and so throws as well. The lookup comes
    // before any colour is set, so a throw leaves the bar as it was.
    const ProgressBarStyleSet& style = progressBarStyleSets.at(static_cast<std::size_t>(index));
    fillImage->SetColor(MidpointInBytes(style.colorBarLeft, style.colorBarRight));
    for (const Ref<SpriteRenderer>& back : backImages) {
        back->SetColor(style.colorBack);
    }
    levelLabel->SetColor(style.levelLabelColor);
}

void EntityHealthViewStyle::SetWidth(float newWidth) {
    widthRoot->SetSize({newWidth, widthRoot->Size().y});
    // The frame is taller than the fill by a margin above and below, and the same total is used
    // for the sides.
    const float inset = widthRoot->Size().y - fillRoot->Size().y;
    // Puts the fill half an inset inside the frame's left edge. For a width of 2.3 and an inset of
    // 0.1 that is -1.1, with the edge and the level label at -1.15. Only the position changes
    // here, not the size of the fill.
    SetLocalX(fillRoot->GetTransform(), 0.5f * (inset - newWidth));
    SetLocalX(*levelLabelParent, -0.5f * newWidth);
    // A width of zero would give the ticks a negative target, so they keep their last one.
    if (newWidth != 0.0f) {
        entityHealthViewSeparator->SetTargetWidth(newWidth - inset);
    }
}

} // namespace game
