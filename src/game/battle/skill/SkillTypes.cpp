/*
 * Enters the skill assets, area components and effect kinds in the type registry, each kind under
 * the base class that it is held by.
 */
#include "game/battle/skill/SkillTypes.h"

#include "engine/assets/Fields.h"
#include "game/battle/skill/AreaHitEffects.h"
#include "game/battle/skill/CreepHitEffects.h"
#include "game/battle/skill/EffectAreas.h"
#include "game/battle/skill/RarityConfig.h"
#include "game/battle/skill/SkillData.h"
#include "game/battle/skill/StatHitEffects.h"
#include "game/battle/skill/StatusHitEffects.h"

using namespace engine;

namespace game {

void RegisterSkillTypes(TypeRegistry& types) {
    types.AddAssets<RarityConfig, SkillData>();
    types.AddComponents<HotZoneArea, IcePoolArea>();
    types.AddKinds<SkillEquipAction, ChangeProjectileSkillEquipAction>();

    // The first type is the base and the rest are its concrete kinds. StatHitEffect is not listed,
    // since it only holds what BuffStat and DebuffStat share.
    types.AddKinds<OnHitEffect, BuffStat, DebuffStat>();
    types.AddKinds<OnHitEffect, Combustion, DamageOverTime, Freeze, PoisonImprove, Stun>();
    types.AddKinds<OnHitEffect, ChanceToSpawnEnemyOnDeathHitEffect, ChangeTarget, ChangeTargetChance, IcyWhip,
                   TargetColorChange>();
    types.AddKinds<OnHitEffect, HotZone, IcePool, IcePoolChange>();
}

} // namespace game
