/*
 * Describes the replay asset and its recorded frames to the engine field by field, with a lower
 * bound of zero on the duration.
 */
#include "game/battle/recorders/ReplayConfig.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void TransformFrame::Describe(Fields<TransformFrame>& fields) {
    fields.Add("Position", &TransformFrame::Position);
    fields.Add("Rotation", &TransformFrame::Rotation);
}

void ReplayConfig::Describe(Fields<ReplayConfig>& fields) {
    fields.Add("ReplayDuration", &ReplayConfig::ReplayDuration).AtLeast(0.0f);
    fields.Add("TransformFrames", &ReplayConfig::TransformFrames);
}

} // namespace game
