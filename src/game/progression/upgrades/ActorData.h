#pragma once

#include "engine/assets/Template.h"
#include "game/progression/upgrades/UpgradeData.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BaseActor;
class ProjectileBase;

/// Something that fights. As it stands, a creep.
class ActorData : public UpgradeData {
public:
    static void Describe(engine::Fields<ActorData>& fields);

    engine::Template<BaseActor> ActorPrefab;
    engine::Template<engine::ParticleSystem> DeathFx;
    engine::Template<ProjectileBase> ProjectilePrefab;
    engine::Template<engine::ParticleSystem> HitFx;
    int Experience = 1; ///< How many orbs it leaves.
};

} // namespace game
