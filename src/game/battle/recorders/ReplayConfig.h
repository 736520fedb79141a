#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace game {

/// Where something was in the world in one frame.
struct TransformFrame {
    static void Describe(engine::Fields<TransformFrame>& fields);

    engine::Vec3 Position{0.0f};
    engine::Quat Rotation = engine::kNoRotation;
};

class ReplayConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<ReplayConfig>& fields);

    float ReplayDuration = 0.0f;
    std::vector<TransformFrame> TransformFrames;
};

} // namespace game
