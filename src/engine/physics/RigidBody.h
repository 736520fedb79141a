#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Poses an object together with all the colliders in and below it. Unlike a move of its transform, a new pose is
/// a jump: nothing on the way is touched. No forces act on it.
class RigidBody final : public Component {
public:
    void SetPosition(Vec3 worldPosition);
    void SetRotation(Quat worldRotation);

private:
    void MarkCollidersPlaced();
};

} // namespace engine
