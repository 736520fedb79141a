#pragma once

#include "engine/core/Math.h"

namespace engine {

/// How a camera sees the world in one frame.
struct View {
    /// To pixels from the bottom left, with the distance in front of the camera as z.
    Mat4 worldToScreen{1.0f};

    /// The camera's own: what has it faces the viewer.
    Quat rotation = kNoRotation;
    float pixelsPerUnit = 1.0f;

    Vec3 ToScreen(Vec3 worldPoint) const { return worldToScreen * Vec4(worldPoint, 1.0f); }
};

} // namespace engine
