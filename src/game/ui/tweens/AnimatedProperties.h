#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

enum class AnimationType { Scale, Position, Fade, Rotate, PunchScale, PunchRotation, PunchPosition };

/// Empty: a step keeps the settings of its punches among its own fields.
struct PunchSettings {};

/// One step of a `UIAnimation`. Only the values of its own type count.
struct AnimatedProperties {
    static void Describe(engine::Fields<AnimatedProperties>& fields);

    game::AnimationType AnimationType = game::AnimationType::Scale;
    engine::Ease EaseType = engine::Ease::OutQuad;

    // The last step's two are those of the whole animation.
    int LoopCount = 0;
    engine::LoopType LoopType = engine::LoopType::Restart;

    /// The pause after the step.
    float LoopDelay = 0.0f;

    engine::Vec3 scaleStart{0.0f};
    engine::Vec3 scaleEnd{0.0f};
    engine::Vec3 positionStart{0.0f};
    engine::Vec3 positionEnd{0.0f};
    float fadeStart = 0.0f;
    float fadeEnd = 0.0f;
    engine::Vec3 startRotation{0.0f};
    engine::Vec3 endRotation{0.0f};
    bool useShortestRotation = false;

    // A punch's "end" is how far it strikes out from its start.
    engine::Vec3 punchScaleStart{0.0f};
    engine::Vec3 punchScaleEnd{0.0f};
    float punchScaleElasticity = 1.0f;
    int punchScaleVibration = 10;
    engine::Vec3 punchRotationStart{0.0f};
    engine::Vec3 punchRotationEnd{0.0f};
    float punchRotationElasticity = 1.0f;
    int punchRotationVibration = 10;
    engine::Vec3 punchPositionStart{0.0f};
    engine::Vec3 punchPositionEnd{0.0f};
    float punchPositionElasticity = 1.0f;
    int punchPositionVibration = 10;
};

} // namespace game
