/*
 * Binds each setting of an animation step to a field name, so that steps can be filled in from
 * data. `UIAnimation` keeps a list of such steps and, for each, reads the values that belong to
 * its `AnimationType`.
 */
#include "game/ui/tweens/AnimatedProperties.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void AnimatedProperties::Describe(Fields<AnimatedProperties>& fields) {
    fields.Add("AnimationType", &AnimatedProperties::AnimationType);
    fields.Add("EaseType", &AnimatedProperties::EaseType);
    fields.Add("LoopCount", &AnimatedProperties::LoopCount);
    fields.Add("LoopType", &AnimatedProperties::LoopType);
    fields.Add("LoopDelay", &AnimatedProperties::LoopDelay);
    // Starts are written to the object before its tween runs: a start of 0 and an end of 1 make it
    // grow from nothing.
    fields.Add("scaleStart", &AnimatedProperties::scaleStart);
    fields.Add("scaleEnd", &AnimatedProperties::scaleEnd);
    fields.Add("positionStart", &AnimatedProperties::positionStart);
    fields.Add("positionEnd", &AnimatedProperties::positionEnd);
    fields.Add("fadeStart", &AnimatedProperties::fadeStart);
    fields.Add("fadeEnd", &AnimatedProperties::fadeEnd);
    fields.Add("startRotation", &AnimatedProperties::startRotation);
    fields.Add("endRotation", &AnimatedProperties::endRotation);
    // From 350 to 10 degrees, the shortest way is 20 degrees forward across zero. Without it the
    // angles are taken as given, and the object turns 340 degrees back.
    fields.Add("useShortestRotation", &AnimatedProperties::useShortestRotation);
    fields.Add("punchScaleStart", &AnimatedProperties::punchScaleStart);
    // An offset, not a target: a start of 1 with an end of 0.2 strikes out towards 1.2.
    fields.Add("punchScaleEnd", &AnimatedProperties::punchScaleEnd);
    fields.Add("punchScaleElasticity", &AnimatedProperties::punchScaleElasticity);
    fields.Add("punchScaleVibration", &AnimatedProperties::punchScaleVibration);
    fields.Add("punchRotationStart", &AnimatedProperties::punchRotationStart);
    fields.Add("punchRotationEnd", &AnimatedProperties::punchRotationEnd);
    fields.Add("punchRotationElasticity", &AnimatedProperties::punchRotationElasticity);
    fields.Add("punchRotationVibration", &AnimatedProperties::punchRotationVibration);
    fields.Add("punchPositionStart", &AnimatedProperties::punchPositionStart);
    fields.Add("punchPositionEnd", &AnimatedProperties::punchPositionEnd);
    fields.Add("punchPositionElasticity", &AnimatedProperties::punchPositionElasticity);
    fields.Add("punchPositionVibration", &AnimatedProperties::punchPositionVibration);
}

} // namespace game
