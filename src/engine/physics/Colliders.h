#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// It grows with the largest of its transform's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return radius; }

    /// At 0 it is a point, which still touches what it is inside.
    void SetRadius(float newRadius) { radius = std::max(newRadius, 0.0f); }

    Volume GetVolume() const override;

private:
    float radius = 0.5f;
};

/// It stands along its transform's y axis, and `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    Volume GetVolume() const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Volume GetVolume() const override;

private:
    Vec3 size{1.0f};
};

/// The base of the flat colliders.
class Collider2D : public Collider {
public:
    bool IsFlat() const final { return true; }

protected:
    /// The pose at z = 0, turned about z alone.
    Volume FlatPose() const;
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

    Volume GetVolume() const override;

private:
    float radius = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    Volume GetVolume() const override;

private:
    Vec2 size{1.0f};
};

} // namespace engine
