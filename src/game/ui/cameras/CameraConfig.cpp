/*
 * Exposes the list of camera handler templates to the asset system as one field.
 */
#include "game/ui/cameras/CameraConfig.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void CameraConfig::Describe(Fields<CameraConfig>& fields) {
    fields.Add("CameraHandlerPrefabs", &CameraConfig::CameraHandlerPrefabs);
}

} // namespace game
