#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {
class Collider;
}

namespace game {

class ProjectileBase;

/// One thing that a projectile's contact may mean.
class ProjectileCollisionHandler {
public:
    virtual ~ProjectileCollisionHandler() = default;

    /// True if that is what it meant, and the projectile's later handlers are not to be asked.
    virtual bool HandleCollision(ProjectileBase& projectile, engine::Collider& other) const = 0;
};

/// A hit on a creep of the target's team or on a castle. It carries a hero's on-hit effects to the creep, or to the
/// heroes on the castle, unless the shot has bounced.
class DirectHitCollisionHandler final : public ProjectileCollisionHandler {
public:
    bool HandleCollision(ProjectileBase& projectile, engine::Collider& other) const override;
};

/// A blast where the projectile touches the ground.
class ExplodeOnHitCollisionHandler final : public ProjectileCollisionHandler {
public:
    static void Describe(engine::Fields<ExplodeOnHitCollisionHandler>& fields);

    bool HandleCollision(ProjectileBase& projectile, engine::Collider& other) const override;

private:
    engine::LayerMask groundLayer;
};

} // namespace game
