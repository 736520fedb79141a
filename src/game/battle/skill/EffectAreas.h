#pragma once

#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ActorData;
class EnemyActor;
class HotZone;
class IDamageReceiver;
class IcePool;

/// A patch of ground that works on the creeps of both sides for a while, then fades and destroys itself.
class EffectArea : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Fields<EffectArea>& fields);

protected:
    void Begin(float duration);

    virtual void OnCreepEntered(EnemyActor& creep) = 0;
    virtual void OnExpired() {}

    float _duration = 0.0f;

private:
    void OnFrame(float deltaTime) final;
    void OnContactBegin(engine::Collider& other) final;

    engine::Ref<engine::Collider> _areaCollider;
    engine::Ref<engine::ParticleSystem> _fx;

    float _timeLeft = 0.0f;
    bool _isActive = false;
};

/// Creeps run faster for as long as they are in it.
class HotZoneArea final : public EffectArea {
public:
    void Init(const HotZone& hotZone, float duration, float creepSpeedBoost);

private:
    void OnCreepEntered(EnemyActor& creep) override;
    void OnContactEnd(engine::Collider& other) override;
    void OnExpired() override;

    void OnCreepDied(IDamageReceiver& receiver);
    void LetGo(engine::Ref<EnemyActor> creep);

    engine::Ref<const HotZone> _hotZone;
    float _creepSpeedBoost = 0.0f;
    std::vector<engine::Ref<EnemyActor>> _enemiesInArea;
};

/// A creep that steps in is frozen, and perhaps hurt, for the pool's whole duration wherever it goes.
class IcePoolArea final : public EffectArea {
public:
    /// The damage is rounded towards zero.
    void Init(const IcePool& icePool, float duration, float creepSlowDownPercent, float heroSlowDownPercent,
              float damagePerSecond, const ActorData* sourceActorData);

private:
    void OnCreepEntered(EnemyActor& creep) override;

    engine::Ref<const IcePool> _icePool;
    float _creepSlowDownPercent = 0.0f;
    float _heroSlowDownPercent = 0.0f;
    float _damagePerSecond = 0.0f;
    const ActorData* _sourceActorData = nullptr;
};

} // namespace game
