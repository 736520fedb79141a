#pragma once

#include "game/battle/weapon/ProjectileBase.h"

namespace game {

/// A lob at a point, where it stays until something ends it. Each bounce goes on the same way for half as long.
///
/// Its collider grows from nothing along each arc, so that it clears the ground that it starts from.
class ParabolicProjectile : public ProjectileBase {
protected:
    void Launch(engine::Vec3 targetPosition) override;
    void Movement(float deltaTime) override;

private:
    void OnCreate() override;
    bool TryBounce() override;

    /// An arc from here that has come `way` after `flightTime`.
    void BeginArc(engine::Vec3 way, float flightTime);

    engine::Vec3 _initialPosition{0.0f};
    engine::Vec3 _initialVelocity{0.0f};
    engine::Vec3 _originalInitialDirection{0.0f};
    float _flightTime = 0.0f;
    float _elapsedTime = 0.0f;
    int _bouncesLeft = 0;
    float _initialColliderRadius = 0.0f;
};

/// A lob over every creep to the middle of the opponent's half, where it leaves the shooter's hot zones.
class HotZoneProjectile final : public ParabolicProjectile {
private:
    void Launch(engine::Vec3 targetPosition) override;
    void Movement(float deltaTime) override;
    void OnContactBegin(engine::Collider& /*other*/) override {}

    void SpawnHotZones() const;

    engine::Vec3 _targetPos{0.0f};
};

} // namespace game
