#pragma once

#include "engine/physics/Volume.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace game {

/// Around the corners of `source`, in the space of `target`. Empty without a source.
engine::Bounds TransformBoundsTo(engine::Ref<const engine::RectTransform> source, const engine::Transform& target);

/// `distance` as a fraction of what the view hides along axis 0, 1 or 2. Throws `std::out_of_range` for any other.
float NormalizeScrollDistance(const engine::ScrollView& scrollRect, int axis, float distance);

} // namespace game
