#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/physics/ContactListener.h"
#include "game/battle/actors/DamageData.h"
#include "game/flow/GameState.h"
#include "game/frame/pool/IPoolable.h"

namespace engine {
class ParticleSystem;
class SphereCollider;
} // namespace engine

namespace game {

class ActorStats;
class GameFlowService;
class HeroActor;
class ProjectileCollisionHandler;

/// A pooled shot that flies straight. It moves by itself, asks its handlers what each contact means, and goes back to
/// its pool when its life or its penetration is used up or the battle is over.
///
/// While it is not in flight, nothing that is asked of it has any effect.
class ProjectileBase : public engine::Component, public engine::ContactListener, public IPoolable {
public:
    static void Describe(engine::Fields<ProjectileBase>& fields);

    /// Fires it from where it stands, for `penetrationCount` hits more than one. Only an arc uses `targetPosition`.
    /// Outside `Gameplay`, or without a shooter or a speed, it goes straight back to its pool.
    void Initialize(std::shared_ptr<ActorStats> actorStats, std::shared_ptr<DamageData> damageData,
                    engine::Ref<IDamageReceiver> target, engine::Vec3 targetPosition, int penetrationCount,
                    engine::Vec3 direction);

    /// Shared by the projectiles of one shot.
    std::shared_ptr<DamageData> GetDamageData() const { return _damageData; }

    /// Only creeps of this team stop it.
    int TargetTeamId() const { return _targetTeamId; }

    /// Empty when a creep has fired it.
    engine::Ref<HeroActor> ShootingHero() const;

    virtual bool CanDamage(const IDamageReceiver& target) const;

    /// Shows the hit and takes it off the penetration. Then the shot bounces, flies on or leaves.
    void HandleCollisionHit(int reducePenetrationCount);
    void HandleDealtDamage();

    /// Long enough to cross the field.
    void SetInfiniteLifeSpan();

    void OnSpawn() override { Object().SetActive(true); }

    /// Leaves the field, which may heal the shooter's castle.
    void OnDespawn() override;

protected:
    /// A kind's own part of `Initialize`, once the shot is sure to fly.
    virtual void Launch(engine::Vec3 /*targetPosition*/) {}
    virtual void Movement(float deltaTime);
    virtual void ShowHit(int /*reducePenetrationCount*/) { SpawnHitFx(); }

    /// After a hit; true if the shot has bounced, which spares it even without any penetration left.
    virtual bool TryBounce() { return false; }

    void OnContactBegin(engine::Collider& other) override;

    /// As large as the area that the hit has reached, if it has one.
    void SpawnHitFx();

    /// Turns `visual`, unless the direction is zero.
    void Face(engine::Vec3 direction);

    void SetTarget(engine::Ref<IDamageReceiver> target);

    float lifeSpan = 2.0f;
    float speed = 10.0f;
    engine::Ref<engine::SphereCollider> collider;

    engine::Vec3 _moveDirection{0.0f};
    engine::Ref<IDamageReceiver> _target;
    std::shared_ptr<DamageData> _damageData;
    std::shared_ptr<ActorStats> _actorStats;

    /// As it was at the shot: a creep may die and come back on the other side while its shot flies.
    int _shooterTeamId = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnFrame(float deltaTime) final;

    void OnStateChanged(GameState newState, GameState oldState);
    void TryApplyHeal() const;

    engine::Ref<engine::Transform> visual;
    engine::Template<engine::ParticleSystem> hitFx;
    std::vector<std::shared_ptr<ProjectileCollisionHandler>> collisionHandlers;

    engine::Ref<GameFlowService> _gameFlow;
    bool _isInitialized = false;
    float _currentLife = 0.0f;
    int _targetTeamId = 0;
    int _penetrationCount = 1;
};

} // namespace game
