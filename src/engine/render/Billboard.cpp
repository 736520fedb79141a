/*
 * Enters itself on the stage while enabled, and for that time pins its transform's rotation to the
 * stage's facing.
 */
#include "engine/render/Billboard.h"

#include "engine/render/Stage.h"
#include "engine/scene/Transform.h"

namespace engine {

void Billboard::OnEnable() {
    TheStage().billboards.Add(*this);
    GetTransform().PinRotation(TheStage().Facing());
}

void Billboard::OnDisable() {
    TheStage().billboards.Remove(*this);
    GetTransform().PinRotation({});
}

} // namespace engine
