#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

/// A gap this narrow counts as a touch, so that a shot which lands exactly on the ground meets it.
constexpr float kSkin = 1e-3f;
constexpr int kMaxAdvances = 32;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform PoseOf(const Volume& volume) {
    const Quat q = volume.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(volume.center));
}

Vec3 FromPointToCore(Vec3 point, const Volume& volume) {
    const Vec3 local = glm::conjugate(volume.rotation) * (point - volume.center);
    return volume.rotation * (glm::clamp(local, -volume.extents, volume.extents) - local);
}

/// The shortest way from the box inside one volume to the box inside the other; zero where they meet.
Vec3 FromCoreToCore(const Volume& from, const Volume& to) {
    // Nearly every pair in a battle has a sphere in it, which needs no search.
    if (from.extents == Vec3(0.0f)) {
        return FromPointToCore(from.center, to);
    }
    if (to.extents == Vec3(0.0f)) {
        return -FromPointToCore(to.center, from);
    }

    btBoxShape a(ToBullet(from.extents));
    btBoxShape b(ToBullet(to.extents));
    a.setMargin(0.0f);
    b.setMargin(0.0f);
    btGjkEpaSolver2::sResults nearest;
    if (!btGjkEpaSolver2::Distance(&a, PoseOf(from), &b, PoseOf(to), ToBullet(kRight), nearest)) {
        return Vec3(0.0f);
    }
    const btVector3 way = nearest.witnesses[1] - nearest.witnesses[0];
    return {way.x(), way.y(), way.z()};
}

} // namespace

Bounds BoundsOf(const Volume& volume) {
    const glm::mat3 axes = glm::mat3_cast(volume.rotation);
    Vec3 extents(volume.radius);
    for (int axis = 0; axis < 3; ++axis) {
        extents += glm::abs(axes[axis]) * volume.extents[axis];
    }
    return {volume.center, extents};
}

bool Touches(const Volume& a, const Volume& b) {
    return glm::length(FromCoreToCore(a, b)) - a.radius - b.radius <= kSkin;
}

std::optional<float> FirstTouch(Volume moving, Vec3 motion, const Volume& still) {
    // Two convex shapes cannot meet before the gap between their nearest points is used up, so it is safe to
    // advance that far and look again.
    const Vec3 start = moving.center;
    float time = 0.0f;
    for (int advance = 0; advance < kMaxAdvances && time <= 1.0f; ++advance) {
        moving.center = start + motion * time;
        const Vec3 way = FromCoreToCore(moving, still);
        const float distance = glm::length(way);
        const float gap = distance - moving.radius - still.radius;
        if (gap <= kSkin) {
            return time;
        }
        const float approach = glm::dot(motion, way) / distance;
        if (approach <= 0.0f) {
            break;
        }
        time += (gap - kSkin * 0.5f) / approach;
    }
    return std::nullopt;
}

} // namespace engine
