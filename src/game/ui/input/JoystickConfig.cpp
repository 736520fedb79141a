/*
 * Names the joystick's settings for loading, with the limits they must meet.
 */
#include "game/ui/input/JoystickConfig.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void JoystickConfig::Describe(Fields<JoystickConfig>& fields) {
    // JoystickWindow divides the drag by this, so zero is ruled out.
    fields.Add("JoystickRadius", &JoystickConfig::JoystickRadius).Above(0.0f);
    fields.Add("JoystickSensitivityCurve", &JoystickConfig::JoystickSensitivityCurve).Required();
}

} // namespace game
