/*
 * Registers the replay asset and the two concrete runners; their base is abstract and is left out.
 */
#include "game/battle/recorders/RecorderTypes.h"

#include "engine/assets/Fields.h"
#include "game/battle/recorders/ReplayRunners.h"

using namespace engine;

namespace game {

void RegisterRecorderTypes(TypeRegistry& types) {
    types.AddAssets<ReplayConfig>();
    types.AddComponents<RigidbodyReplayRunner, TransformReplayRunner>();
}

} // namespace game
