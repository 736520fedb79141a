/*
 * Moves a hero from waiting to attacking once a target is in range, after which neither state
 * switches back. Each attack has two steps: the update triggers the animation, and AttackListner
 * performs the attack itself.
 */
#include "game/battle/states/HeroStates.h"

#include "game/battle/actors/HeroActor.h"
#include "game/battle/actors/HeroCombatBehaviour.h"

namespace game {

void HeroIdleState::OnUpdate(float /*deltaTime*/) {
    if (Owner<HeroActor>().HasTargetsInRange()) {
        SwitchTo(ActorState::ATTACK);
    }
}

// The first attack waits a full period, unlike a creep's.
void HeroAttackState::Enter() {
    StartCountdown();
}

void HeroAttackState::OnUpdate(float deltaTime) {
    auto& hero = Owner<HeroActor>();
    // Without a target the finished countdown stays put, so the next one to come into range is
    // attacked without delay.
    if (_attackDelay <= 0.0f) {
        if (!hero.HasTargetsInRange()) {
            return;
        }
        StartCountdown();
        hero.AttackAnimTrigger();
    }
    _attackDelay -= deltaTime;
    hero.OnAttackFill(1.0f - _attackDelay);
}

void HeroAttackState::AttackListner() {
    if (auto& hero = Owner<HeroActor>(); hero.CombatBehaviour() && hero.IsFighting()) {
        hero.CombatBehaviour()->PerformNormalAttack(hero, hero.ProjectilePrefab());
    }
}

void HeroAttackState::StartCountdown() {
    _attackDelay = 1.0f / Owner<HeroActor>().GetActorStats().AttackSpeed();
}

} // namespace game
