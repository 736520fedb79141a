/*
 * Passes animation moments on to the units: a creep's as an event for whoever subscribed, a hero's
 * as a direct call to its attack state.
 */
#include "game/battle/actors/AnimationRelays.h"

#include "engine/assets/Fields.h"
#include "game/battle/states/StateBase.h"

using namespace engine;

namespace game {

void TroopAnimatorEvents::Describe(Fields<TroopAnimatorEvents>& fields) {
    fields.AddOperation("ListenAttackEvent", &TroopAnimatorEvents::ListenAttackEvent);
}

void AttackListner::Describe(Fields<AttackListner>& fields) {
    fields.Add("attackState", &AttackListner::attackState).Optional();
    fields.AddOperation("AttackTrigger", &AttackListner::AttackTrigger);
}

void AttackListner::AttackTrigger() {
    // The field is optional, so a rig without an attack state ignores the trigger.
    if (attackState) {
        attackState->AttackListner();
    }
}

} // namespace game
