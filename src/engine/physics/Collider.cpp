/*
 * Registers a collider with the physics system while it is enabled, and keeps the id by which
 * later calls name it. Its pose is worked out from the transform at each request.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Transform.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("center", &Collider::center);
    fields.Add("touches", &Collider::touches);
}

// Has no effect while disabled, as the id then finds no body.
void Collider::MarkPlaced() {
    Physics().RestartSweep(_bodyId);
}

Volume Collider::Pose() const {
    const Transform& transform = GetTransform();
    return {.center = transform.TransformPoint(center), .rotation = transform.Rotation()};
}

Vec3 Collider::Scale() const {
    // A mirrored transform has negative scales, which would make sizes negative.
    return glm::abs(GetTransform().WorldScale());
}

void Collider::OnEnable() {
    _bodyId = Physics().Add(*this);
}

void Collider::OnDisable() {
    Physics().Remove(_bodyId);
}

} // namespace engine
