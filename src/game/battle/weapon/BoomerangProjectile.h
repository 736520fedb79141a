#pragma once

#include "game/battle/weapon/ProjectileBase.h"

namespace game {

class EnemyActor;

/// Flies out to the shooter's range and back. Caught again, it may go on as an unholy rang: to the most wounded creep
/// of its own side, whom it heals.
class BoomerangProjectile final : public ProjectileBase {
public:
    static void Describe(engine::Fields<BoomerangProjectile>& fields);

private:
    enum class Leg { Outward, Returning, UnholyRang, Spent };

    void Launch(engine::Vec3 targetPosition) override;
    void Movement(float deltaTime) override;

    /// True once it is there.
    bool Fly(engine::Vec3 from, engine::Vec3 to, float flightTime, float deltaTime);

    void EndFlight();
    engine::Ref<EnemyActor> FindMostWoundedAlly() const;
    void FlyToPatient(float deltaTime);

    float unholyRangsSpeed = 10.0f;
    float unholyRangHealMultiplier = 2.0f;

    Leg _leg = Leg::Outward;
    engine::Vec3 _targetPosition{0.0f}; ///< Where it turns.
    float _outwardFlightTime = 0.0f;
    float _returnFlightTime = 0.0f;
    float _elapsedTime = 0.0f;
    engine::Ref<EnemyActor> _patient;
};

} // namespace game
