/*
 * Measures a UI rectangle in another transform's space, and uses that to express a scroll distance
 * as a share of the hidden content.
 */
#include "game/ui/windows/UIExtension.h"

using namespace engine;

namespace game {

Bounds TransformBoundsTo(Ref<const RectTransform> source, const Transform& target) {
    if (!source) {
        return {};
    }
    // Starts with the ends swapped, so that the first corner replaces both.
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : source->WorldCorners()) {
        const Vec3 local = target.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return {(min + max) / 2.0f, (max - min) / 2.0f};
}

float NormalizeScrollDistance(const ScrollView& scrollRect, int axis, float distance) {
    if (axis < 0 || axis >= Vec3::length()) {
        throw std::out_of_range("Invalid Vector3 index!");
    }
    const RectTransform& viewport = scrollRect.Viewport();
    // Content 1500 high in a viewport of 500 hides 1000, so a distance of 250 gives 0.25.
    const Vec3 hidden = TransformBoundsTo(scrollRect.Content(), viewport).extents * 2.0f - Vec3(viewport.Size(), 0.0f);
    return distance / hidden[axis];
}

} // namespace game
