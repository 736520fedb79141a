/*
 * Declares the fields a fighter adds to those of UpgradeData, so that derived data can inherit
 * them in turn.
 */
#include "game/progression/upgrades/ActorData.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "game/battle/actors/BaseActor.h"
#include "game/battle/weapon/ProjectileBase.h"

using namespace engine;

namespace game {

void ActorData::Describe(Fields<ActorData>& fields) {
    fields.Inherit<UpgradeData>();
    // The prefabs and effects may be left out, so code that spawns them has to cope with an empty
    // template.
    fields.Add("ActorPrefab", &ActorData::ActorPrefab).Optional();
    fields.Add("ProjectilePrefab", &ActorData::ProjectilePrefab).Optional();
    fields.Add("DeathFx", &ActorData::DeathFx).Optional();
    fields.Add("HitFx", &ActorData::HitFx).Optional();
    fields.Add("Experience", &ActorData::Experience).AtLeast(0);
}

} // namespace game
