/*
 * Describes a camera's placement and virtual camera as fields, and hands the component to the
 * camera service when it is created.
 */
#include "game/ui/cameras/CameraHandler.h"

#include "engine/assets/Fields.h"
#include "game/ui/cameras/CameraService.h"

using namespace engine;

namespace game {

void CameraHandler::Describe(Fields<CameraHandler>& fields) {
    fields.Add("placement", &CameraHandler::_placement);
    fields.Add("camera", &CameraHandler::_camera);
}

void CameraHandler::OnCreate() {
    Service::Camera().RegisterCamera(*this);
}

} // namespace game
