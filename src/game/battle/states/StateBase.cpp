/*
 * Holds what every state shares: its tag, its troop and the way to ask for a switch.
 */
#include "game/battle/states/StateBase.h"

#include "engine/assets/Fields.h"
#include "game/battle/actors/TroopActor.h"
#include "game/battle/states/StateManager.h"

using namespace engine;

namespace game {

void StateBase::Describe(Fields<StateBase>& fields) {
    fields.Add("actorState", &StateBase::actorState).Required();
    fields.Add("troopActor", &StateBase::troopActor);
}

// Must come before any SwitchTo, which goes through this reference unchecked.
void StateBase::Init(StateManager& stateManager) {
    _stateManager = stateManager;
}

void StateBase::SwitchTo(ActorState next) const {
    _stateManager->SwitchState(next);
}

} // namespace game
