#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// What a rig's animator calls at the moment of a blow or a shot.

namespace game {

class AttackState;

/// Tells a creep that its blow lands.
class TroopAnimatorEvents final : public engine::Component {
public:
    static void Describe(engine::Fields<TroopAnimatorEvents>& fields);

    void ListenAttackEvent() { OnAttackEvent.Raise(); }

    engine::Event<> OnAttackEvent;
};

/// Tells a hero to let go of its volley.
class AttackListner final : public engine::Component {
public:
    static void Describe(engine::Fields<AttackListner>& fields);

    void AttackTrigger();

private:
    engine::Ref<AttackState> attackState;
};

} // namespace game
