#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Curve.h"

namespace game {

class JoystickConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<JoystickConfig>& fields);

    float JoystickRadius = 200.0f; ///< The drag, in screen pixels, that counts as full.

    /// From the fraction of a full drag to the length of the direction.
    engine::Curve JoystickSensitivityCurve;
};

} // namespace game
