/*
 * Adds the component classes of heroes and creeps to the type registry, grouped by the unit that
 * works with them.
 */
#include "game/battle/actors/ActorTypes.h"

#include "engine/assets/Fields.h"
#include "game/battle/actors/AnimationRelays.h"
#include "game/battle/actors/CombatBehaviours.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/states/CreepStates.h"
#include "game/battle/states/GetOutOfHoleState.h"
#include "game/battle/states/HeroStates.h"
#include "game/battle/states/StateManager.h"

using namespace engine;

namespace game {

void RegisterActorTypes(TypeRegistry& types) {
    types.AddComponents<StateManager>();
    // These three belong together: an EnemyActor gives its AIMovement the speed and the orders to
    // stop or find a path, and subscribes to TroopAnimatorEvents for the moment its blow lands.
    types.AddComponents<EnemyActor, AIMovement, TroopAnimatorEvents>();
    types.AddComponents<GetOutOfHoleState, MoveState, ChaseState, EnemyAttackState, EnemyIdleState>();
    types.AddComponents<HeroActor, AttackListner, HeroIdleState, HeroAttackState>();
    types.AddComponents<HeroCombatBehaviour, FireHeroCombatBehaviour, SnowWidowCombatBehaviour,
                        WitchHeroCombatBehaviour>();
}

} // namespace game
