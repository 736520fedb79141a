/*
 * Flies a shot out to a turning point and back to its shooter, and then by chance on to a wounded
 * ally to heal it. Launch sets up the timed legs, Movement advances the current one each frame,
 * and EndFlight picks what follows the catch. Both timed legs share _elapsedTime, which must be
 * zeroed between them. The healing leg goes by speed instead, because its goal walks.
 */
#include "game/battle/weapon/BoomerangProjectile.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "game/battle/BattleService.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/flow/GameFlowService.h"

using namespace engine;

namespace game {
namespace {

constexpr int kMostAlliesConsidered = 100;
constexpr float kArrivalDistance = 0.1f;

// Counts points, not a share: 300 left of 1000 misses 700 and goes before 10 left of 100, which
// misses 90.
int MissingHealth(const Ref<EnemyActor>& creep) {
    return creep->GetHealth().MaxHealth() - creep->GetHealth().CurrentHealth();
}

} // namespace

void BoomerangProjectile::Describe(Fields<BoomerangProjectile>& fields) {
    fields.Inherit<ProjectileBase>();
    fields.Add("unholyRangsSpeed", &BoomerangProjectile::unholyRangsSpeed).Above(0.0f);
    fields.Add("unholyRangHealMultiplier", &BoomerangProjectile::unholyRangHealMultiplier).AtLeast(0.0f);
}

void BoomerangProjectile::Launch(Vec3 /*targetPosition*/) {
    _leg = Leg::Outward;
    _elapsedTime = 0.0f;
    _targetPosition = _damageData->Damager()->GetTransform().Position() + _moveDirection * _actorStats->AttackRange;
    // A range of 8 at speed 16 gives 0.5 each way. Initialize calls Launch only with a speed above
    // 0, so the division holds.
    _outwardFlightTime = _returnFlightTime = _actorStats->AttackRange / speed;
    // An earlier flight of the same pooled object may have ended as an unholy rang, with the
    // collider off.
    collider->SetEnabled(true);
    collider->MarkPlaced();
}

void BoomerangProjectile::Movement(float deltaTime) {
    // Read anew each frame, so the way back ends where the shooter is now, while the turning point
    // stays fixed.
    const Vec3 shooter = _damageData->Damager()->GetTransform().Position();
    switch (_leg) {
        case Leg::Outward:
            if (Fly(shooter, _targetPosition, _outwardFlightTime, deltaTime)) {
                _leg = Leg::Returning;
                _elapsedTime = 0.0f;
            }
            break;
        case Leg::Returning:
            if (Fly(_targetPosition, shooter, _returnFlightTime, deltaTime)) {
                EndFlight();
            }
            break;
        case Leg::UnholyRang: FlyToPatient(deltaTime); break;
        case Leg::Spent: break;
    }
}

bool BoomerangProjectile::Fly(Vec3 from, Vec3 to, float flightTime, float deltaTime) {
    _elapsedTime += deltaTime;
    const bool isThere = _elapsedTime >= flightTime;
    // The last step lands exactly on the end point. A flight time of 0 counts as arrived and never
    // reaches the division.
    GetTransform().SetPosition(isThere ? to : Lerp(from, to, _elapsedTime / flightTime));
    Face(to - from);
    return isThere;
}

void BoomerangProjectile::EndFlight() {
    // A chance of 25 goes on for draws below 25, about one in four, and a chance of 0 never does.
    if (Random().Range(0.0f, 100.0f) >= _actorStats->UnholyRangsChanceValue) {
        OnDespawn();
    } else if (Service::GameFlow().State() != GameState::Gameplay) {
        // Movement does nothing for a spent shot, which stays in place until the base class ends
        // it.
        _leg = Leg::Spent;
    } else {
        _leg = Leg::UnholyRang;
        // Keeps the rang from hitting anything on its way to the patient.
        collider->SetEnabled(false);
        _patient = FindMostWoundedAlly();
        if (!_patient) {
            OnDespawn();
        }
    }
}

Ref<EnemyActor> BoomerangProjectile::FindMostWoundedAlly() const {
    const EnemyManager::Creeps allies = Service::Battle().GetEnemyManager()->GetEnemyTarget(
        GetTransform(), TargetTeamId(), kMostAlliesConsidered, /*range=*/0.0f);
    // The empty case must be caught first, since std::ranges::max needs at least one element. Of
    // equals, the first is taken.
    return allies.empty() ? Ref<EnemyActor>() : std::ranges::max(allies, {}, MissingHealth);
}

void BoomerangProjectile::FlyToPatient(float deltaTime) {
    // A patient lost on the way is not replaced, and the heal is dropped.
    if (!_patient || _patient->IsDead()) {
        OnDespawn();
        return;
    }
    const Vec3 position = GetTransform().Position();
    Vec3 goal = _patient->GetTransform().Position();
    // Flies level, so that a difference in height cannot keep it from arriving.
    goal.y = position.y;

    // Measured after the step: on a long frame a walking creep is always more than a touch ahead before it.
    const Vec3 next = MoveTowards(position, goal, unholyRangsSpeed * deltaTime);
    GetTransform().SetPosition(next);
    if (glm::distance(next, goal) <= kArrivalDistance) {
        // A half goes to the even number: 1.5 times 3 is 4.5 and heals 4, and 1.5 times 5 is 7.5
        // and heals 8.
        const int heal = RoundHalfToEven(unholyRangHealMultiplier * static_cast<float>(_damageData->DamageValue()));
        _patient->ApplyHeal(heal, /*shouldIncreaseMaxHealthWhenFull=*/true);
        OnDespawn();
    }
}

} // namespace game
