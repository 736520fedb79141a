#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A box along the world's axes.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f}; ///< Half the size.
};

/// Every point within `radius` of a box, in world space. That one form is all the shapes there are: a sphere has
/// no extents, a capsule has them along one axis, and a box has no radius.
struct Volume {
    Vec3 center{0.0f};
    Quat rotation = kNoRotation;
    Vec3 extents{0.0f};
    float radius = 0.0f;
};

Bounds BoundsOf(const Volume& volume);

bool Touches(const Volume& a, const Volume& b);

/// The fraction of `motion` after which `moving` first touches `still`, if it does.
std::optional<float> FirstTouch(Volume moving, Vec3 motion, const Volume& still);

} // namespace engine
