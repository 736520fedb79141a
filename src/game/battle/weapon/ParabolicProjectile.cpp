/*
 * Lobs a shot along arcs worked out in advance from a start, a displacement and a flight time.
 * BeginArc stores the arc, and Movement places the shot on it by elapsed time, so frame length
 * does not bend the path. The hot zone shot reuses this with a goal of its own and ends itself on
 * landing, without any contact.
 */
#include "game/battle/weapon/ParabolicProjectile.h"

#include "engine/physics/Colliders.h"
#include "game/battle/BattleService.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/skill/AreaHitEffects.h"
#include "game/frame/tools/VectorExtensions.h"

using namespace engine;

namespace game {
namespace {

constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};
constexpr float kShortestHop = 0.1f;
constexpr float kLandingDistance = 0.5f;

} // namespace

void ParabolicProjectile::OnCreate() {
    // Launch and Movement overwrite the collider's radius, so the full size is kept here.
    _initialColliderRadius = collider->Radius();
}

void ParabolicProjectile::Launch(Vec3 targetPosition) {
    const Vec3 way = targetPosition - GetTransform().Position();
    // Being 12 away at speed 6 takes 2. A longer flight is cut to lifeSpan and still arrives,
    // since the arc is fitted to the time.
    const float flightTime = std::min(glm::length(WithZeroHeight(way)) / speed, lifeSpan);
    // The flight time is a divisor in BeginArc and Movement, so a target straight above or below
    // gets a short hop instead of 0.
    BeginArc(way, flightTime > 0.0f ? flightTime : kShortestHop);
    _originalInitialDirection = Normalized(WithZeroHeight(way));
    _bouncesLeft = _actorStats->ProjectileBounceCount;
    collider->SetRadius(0.0f);
}

void ParabolicProjectile::Movement(float deltaTime) {
    _elapsedTime += deltaTime;
    const float t = std::min(_elapsedTime, _flightTime);
    GetTransform().SetPosition(_initialPosition + _initialVelocity * t + 0.5f * kGravity * t * t);
    Face(_initialVelocity + kGravity * t);
    collider->SetRadius(t / _flightTime * _initialColliderRadius);
}

bool ParabolicProjectile::TryBounce() {
    if (_bouncesLeft <= 0) {
        return false;
    }
    --_bouncesLeft;
    // After a flight of 2 at speed 6, the bounce covers 6 in a time of 1, and the next one 3.
    const Vec3 step = _originalInitialDirection * (speed * _flightTime * 0.5f);
    BeginArc(step, std::max(kShortestHop, glm::length(step) / speed));
    return true;
}

void ParabolicProjectile::BeginArc(Vec3 way, float flightTime) {
    _initialPosition = GetTransform().Position();
    // Solves way = v * t + g * t * t / 2 for v. For 12 along z in a time of 2 this gives 9.81 up
    // and 6 along, which peaks at 4.905 halfway and is back at the starting height at the end.
    _initialVelocity = way / flightTime - 0.5f * kGravity * flightTime;
    _flightTime = flightTime;
    _elapsedTime = 0.0f;
}

void HotZoneProjectile::Launch(Vec3 /*targetPosition*/) {
    _targetPos = Service::Battle().GetOpponentSideMidPoint(_shooterTeamId);
    ParabolicProjectile::Launch(_targetPos);
}

void HotZoneProjectile::Movement(float deltaTime) {
    ParabolicProjectile::Movement(deltaTime);
    if (glm::distance(GetTransform().Position(), _targetPos) <= kLandingDistance) {
        SpawnHotZones();
        SpawnHitFx();
        // Comes last, since the hit effect is placed where the shot still is.
        OnDespawn();
    }
}

void HotZoneProjectile::SpawnHotZones() const {
    if (const Ref<HeroActor> hero = ShootingHero()) {
        for (const LeveledHitEffect& held : hero->OnHitEffects()) {
            if (const auto* hotZone = dynamic_cast<const HotZone*>(held.effect.get())) {
                hotZone->SpawnHotZone(_targetPos);
            }
        }
    }
}

} // namespace game
