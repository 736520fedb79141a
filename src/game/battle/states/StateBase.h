#pragma once

#include "engine/scene/Component.h"
#include "game/battle/states/ActorState.h"

namespace game {

class StateManager;
class TroopActor;

/// One state of a troop's machine, known to the others by its tag.
class StateBase : public engine::Component {
public:
    static void Describe(engine::Fields<StateBase>& fields);

    ActorState GetActorState() const { return actorState; }

    /// At the start of each life of the troop.
    virtual void Init(StateManager& stateManager);

    virtual void Enter() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void Exit() = 0;

protected:
    void SwitchTo(ActorState next) const;

    /// The troop as a hero or as a creep. Throws if the template put the state on the other kind.
    template <class T>
    T& Owner() const {
        return dynamic_cast<T&>(*troopActor);
    }

private:
    ActorState actorState = ActorState::IDLE;
    engine::Ref<TroopActor> troopActor;

    engine::Ref<StateManager> _stateManager;
};

class IdleState : public StateBase {
public:
    void Enter() override {}
    void OnUpdate(float /*deltaTime*/) override {}
    void Exit() override {}
};

/// Keeps the rhythm of the attack animation. The animation's event deals the blow.
class AttackState : public StateBase {
public:
    virtual void AttackListner() = 0;
    void Exit() override {}

protected:
    float _attackDelay = 0.0f;
};

} // namespace game
