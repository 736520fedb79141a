/*
 * Drives a creep by its current target: it walks, chases once it has one, and strikes when that is
 * within range along z. Chasing and attacking fall back to idle when the target is gone. Entering
 * a state starts or stops the AI movement. Idle has an empty update, so it never switches away by
 * itself.
 */
#include "game/battle/states/CreepStates.h"

#include "engine/core/Clock.h"
#include "game/battle/actors/EnemyActor.h"

using namespace engine;

namespace game {
namespace {

// Compared with a squared length, so the creep has arrived within 0.2 units.
constexpr float kSquaredArrivalDistance = 0.04f;

} // namespace

void MoveState::Enter() {
    Owner<EnemyActor>().GetAIMovement().StartMoving();
}

void MoveState::OnUpdate(float /*deltaTime*/) {
    const auto& creep = Owner<EnemyActor>();
    if (creep.CurrentTarget()) {
        SwitchTo(ActorState::CHASE);
    }
    if (SquaredLength(creep.MoveTarget() - creep.GetTransform().Position()) <= kSquaredArrivalDistance) {
        SwitchTo(ActorState::IDLE);
    }
}

void ChaseState::Enter() {
    // A dead creep can still be switched to this state, but must not walk off.
    if (const auto& creep = Owner<EnemyActor>(); !creep.IsDead()) {
        creep.GetAIMovement().StartMoving();
    }
}

void ChaseState::OnUpdate(float /*deltaTime*/) {
    const auto& creep = Owner<EnemyActor>();
    if (!creep.CurrentTarget()) {
        SwitchTo(ActorState::IDLE);
    } else if (creep.DistanceAlongZ(*creep.CurrentTarget()) <= creep.GetActorStats().AttackRange) {
        SwitchTo(ActorState::ATTACK);
    }
}

// A delay of 0 lies in the past, so the first blow falls at once. Enter leaves the delay alone, so
// stepping out of the state and back wins no early blow.
void EnemyAttackState::Init(StateManager& stateManager) {
    AttackState::Init(stateManager);
    _attackDelay = 0.0f;
}

void EnemyAttackState::Enter() {
    Owner<EnemyActor>().GetAIMovement().StopMoving();
}

void EnemyAttackState::OnUpdate(float /*deltaTime*/) {
    const auto& creep = Owner<EnemyActor>();
    if (!creep.CurrentTarget()) {
        SwitchTo(ActorState::IDLE);
        return;
    }
    // Worked out anew at each update, so a change of speed also affects the current wait. After a
    // blow at 10 with a delay until 1010, a speed of 2 brings the next one forward to 10.5.
    const float period = 1.0f / creep.GetActorStats().AttackSpeed();

    // A stun stretches the period to hours. A wait that began under one must not outlast it.
    _attackDelay = std::min(_attackDelay, _lastAttackTime + period);

    if (const float now = Time().Now(); _attackDelay < now) {
        _lastAttackTime = now;
        _attackDelay = now + period;
        AttackListner();
    }
}

void EnemyAttackState::AttackListner() {
    Owner<EnemyActor>().AnimateAttack();
}

void EnemyIdleState::Enter() {
    Owner<EnemyActor>().GetAIMovement().StopMoving();
}

} // namespace game
