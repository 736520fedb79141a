/*
 * Translates a creep's state and stats into orders for its navigation agent. The speed is held
 * here as well as in the agent, so that a pause can set the agent to zero and the end of the pause
 * can bring the value back. Destinations are read from the actor at each recalculation, so its
 * state and target must be up to date before the call.
 */
#include "game/battle/actors/AIMovement.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/battle/actors/EnemyActor.h"

using namespace engine;

namespace game {

void AIMovement::Describe(Fields<AIMovement>& fields) {
    fields.Add("allowRotation", &AIMovement::allowRotation);
    fields.Add("navmeshAgent", &AIMovement::navmeshAgent);
    fields.Add("actor", &AIMovement::_actor);
}

void AIMovement::Init(float movementSpeed) {
    navmeshAgent->SetTurnsObject(allowRotation);
    SetMoveSpeed(movementSpeed);
}

void AIMovement::StartMoving() {
    RecalculatePath();
}

void AIMovement::StopMoving() {
    navmeshAgent->SetEnabled(false);
}

void AIMovement::RecalculatePath() {
    navmeshAgent->SetEnabled(true);
    // While a path is pending the destination stays as it was.
    if (navmeshAgent->IsPathPending()) {
        return;
    }
    if (const ActorState state = _actor->CurrectState(); state == ActorState::CHASE) {
        const Vec3 target = _actor->CurrentTarget()->GetTransform().Position();
        navmeshAgent->SetDestination({_actor->GetTransform().Position().x, target.y, target.z});
    } else if (state == ActorState::MOVE) {
        navmeshAgent->SetDestination(_actor->MoveTarget());
    }
}

void AIMovement::SetMoveSpeed(float moveSpeed) {
    _speed = moveSpeed;
    navmeshAgent->SetSpeed(moveSpeed);
    // RecalculatePath switches the agent on, so without this check a buff would set a stopped
    // creep walking.
    if (navmeshAgent->IsEnabled()) {
        RecalculatePath();
    }
}

void AIMovement::ReassignMovementSpeed() {
    if (!_actor->IsDead()) {
        SetMoveSpeed(_actor->GetActorStats().MoveSpeed());
    }
}

void AIMovement::PauseAgent() {
    navmeshAgent->SetSpeed(0.0f);
}

void AIMovement::UnpauseAgent() {
    navmeshAgent->SetSpeed(_speed);
}

} // namespace game
