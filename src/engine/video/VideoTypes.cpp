/*
 * Registers the video player with the type registry as a component.
 */
#include "engine/video/VideoTypes.h"

#include "engine/assets/Fields.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoTypes(TypeRegistry& types) {
    types.AddComponents<VideoPlayer>();
}

} // namespace engine
