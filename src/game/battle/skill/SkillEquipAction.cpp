/*
 * Lets a skill swap the projectile prefab of the hero who takes it.
 */
#include "game/battle/skill/SkillEquipAction.h"

#include "engine/assets/Fields.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/weapon/ProjectileBase.h"

using namespace engine;

namespace game {

void ChangeProjectileSkillEquipAction::Describe(Fields<ChangeProjectileSkillEquipAction>& fields) {
    fields.Add("projectilePrefab", &ChangeProjectileSkillEquipAction::projectilePrefab);
}

// Only passes the prefab on; the hero keeps the override, so this shared action holds no state per
// hero.
void ChangeProjectileSkillEquipAction::Execute(HeroActor& heroActor, const SkillData& /*skillData*/) const {
    heroActor.OverrideProjectilePrefab(projectilePrefab);
}

} // namespace game
