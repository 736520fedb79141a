/*
 * Turns each collider's sizes and transform into a `Volume`, which is a box of half extents
 * rounded out by a radius. A sphere has only the radius, a capsule adds a half length along y, and
 * a box has only extents. The flat shapes start from `FlatPose` instead of `Pose`, which puts them
 * all in one plane.
 */
#include "engine/physics/Colliders.h"

#include "engine/assets/Fields.h"

namespace engine {
namespace {

template <class Vector>
bool IsSize(const Vector& size) {
    // Fails if any component is negative, and also for NaN, which equals nothing.
    return glm::abs(size) == size;
}

} // namespace

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &SphereCollider::radius).AtLeast(0.0f);
}

Volume SphereCollider::GetVolume() const {
    const Vec3 scale = Scale();
    Volume volume = Pose();
    volume.radius = radius * std::max({scale.x, scale.y, scale.z});
    return volume;
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &CapsuleCollider::radius).AtLeast(0.0f);
    fields.Add("height", &CapsuleCollider::height).AtLeast(0.0f);
}

Volume CapsuleCollider::GetVolume() const {
    const Vec3 scale = Scale();
    Volume volume = Pose();
    volume.radius = radius * std::max(scale.x, scale.z);
    // Half the straight part between the caps. Radius 0.5 and height 2 at scale 1 give 1 - 0.5 =
    // 0.5; a height of 0.6 would give -0.2, so it is held at 0 and the capsule becomes a sphere.
    volume.extents.y = std::max(height * scale.y * 0.5f - volume.radius, 0.0f);
    return volume;
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("size", &BoxCollider::size).Check(IsSize<Vec3>, "must not be negative");
}

Volume BoxCollider::GetVolume() const {
    Volume volume = Pose();
    volume.extents = size * Scale() * 0.5f;
    return volume;
}

Volume Collider2D::FlatPose() const {
    const Volume pose = Pose();
    const Vec3 right = pose.rotation * kRight;
    // Only the heading of the right axis within the xy plane is kept: if it points to (0, 1), the
    // angle is 90 degrees. Any tilt out of the plane is dropped.
    return {.center = Vec3(Vec2(pose.center), 0.0f),
            .rotation = glm::angleAxis(std::atan2(right.y, right.x), kForward)};
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &CircleCollider2D::radius).AtLeast(0.0f);
}

Volume CircleCollider2D::GetVolume() const {
    const Vec3 scale = Scale();
    Volume volume = FlatPose();
    volume.radius = radius * std::max(scale.x, scale.y);
    return volume;
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Inherit<Collider>();
    fields.Add("size", &BoxCollider2D::size).Check(IsSize<Vec2>, "must not be negative");
}

Volume BoxCollider2D::GetVolume() const {
    Volume volume = FlatPose();
    volume.extents = Vec3(size * Vec2(Scale()) * 0.5f, 0.0f);
    return volume;
}

} // namespace engine
