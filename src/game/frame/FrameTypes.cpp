/*
 * Makes the assets and components of the frame layer known to a type registry. Assets and plain
 * components are listed by type alone, while the state machine and its states are each given an
 * explicit name. A new class of this layer needs its own entry here.
 */
#include "game/frame/FrameTypes.h"

#include "engine/assets/Fields.h"
#include "game/frame/analytics/OrrinWrapper.h"
#include "game/frame/configs/AppConfig.h"
#include "game/frame/configs/ColorConfig.h"
#include "game/frame/configs/ConfigABWrapper.h"
#include "game/frame/fsm/StateMachine.h"
#include "game/frame/pool/PoolConfig.h"
#include "game/frame/tools/LookIntoTheCameraUpdate.h"

using namespace engine;

namespace game {

void RegisterFrameTypes(TypeRegistry& types) {
    types.AddAssets<AppConfig, ColorConfig, ConfigABWrapper, PoolConfig>();
    types.AddComponents<LookIntoTheCameraUpdate, OrrinWrapper>();

    // With their namespace, since the battle's units have states of their own.
    types.AddKind<Component, fsm::StateMachine>("fsm.StateMachine");
    // The states are registered as kinds of `Component`, just like the machine, and not as kinds
    // of `fsm::State`.
    types.AddKind<Component, fsm::State>("fsm.State");
    types.AddKind<Component, fsm::ChaseTargetState>("fsm.ChaseTargetState");
    types.AddKind<Component, fsm::DefaultAttackState>("fsm.DefaultAttackState");
    types.AddKind<Component, fsm::IdleState>("fsm.IdleState");
    types.AddKind<Component, fsm::PathFollowingState>("fsm.PathFollowingState");
}

} // namespace game
