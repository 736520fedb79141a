#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace game {

/// A box whose sides follow the axes.
struct Bounds {
    engine::Vec3 center{0.0f};
    engine::Vec3 size{0.0f};
};

/// Around the corners of `source`, in the space of `target`. Empty without a source.
Bounds TransformBoundsTo(engine::Ref<const engine::RectTransform> source, const engine::Transform& target);

/// `distance` as a fraction of what the view hides along axis 0, 1 or 2. Throws `std::out_of_range` for any other.
float NormalizeScrollDistance(const engine::ScrollView& scrollRect, int axis, float distance);

} // namespace game
