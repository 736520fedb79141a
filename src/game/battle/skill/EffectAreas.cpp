/*
 * Runs the life of an area on the ground and applies its effect to creeps that touch it. `Init` of
 * a derived area stores its numbers and then calls `Begin`; contacts count only from then until
 * the time is up. `HotZoneArea` keeps a list of the creeps inside, because its speed buff must be
 * taken back when they leave, die or the zone expires. `IcePoolArea` needs no list: its status
 * effects carry their own duration.
 */
#include "game/battle/skill/EffectAreas.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/skill/AreaHitEffects.h"
#include "game/battle/status_effect/StatusEffects.h"

using namespace engine;

namespace game {
namespace {

/// The seconds that the particles of an expired area are given to die down.
constexpr float kFadeTime = 2.0f;

} // namespace

void EffectArea::Describe(Fields<EffectArea>& fields) {
    fields.Add("areaCollider", &EffectArea::_areaCollider);
    fields.Add("fx", &EffectArea::_fx);
}

void EffectArea::Begin(float duration) {
    _duration = duration;
    _timeLeft = duration;
    _isActive = true;
    _fx->Play();
}

// Clearing `_isActive` first stops new entries and makes later frames return early, so expiry runs
// once. An area of 5 seconds works for 5 and is destroyed about 2 seconds later.
void EffectArea::OnFrame(float deltaTime) {
    if (!_isActive) {
        return;
    }
    _timeLeft -= deltaTime;
    if (_timeLeft <= 0.0f) {
        _isActive = false;
        _areaCollider->SetEnabled(false);
        _fx->Stop();
        OnExpired();
        Object().Destroy(kFadeTime);
    }
}

void EffectArea::OnContactBegin(Collider& other) {
    if (const Ref<EnemyActor> creep = other.Object().GetComponent<EnemyActor>(); creep && _isActive) {
        OnCreepEntered(*creep);
    }
}

// `Begin` comes last, since it opens the area to creeps and the boost must be in place by then.
void HotZoneArea::Init(const HotZone& hotZone, float duration, float creepSpeedBoost) {
    _hotZone = hotZone;
    _creepSpeedBoost = creepSpeedBoost;
    _enemiesInArea.clear();
    Begin(duration);
}

void HotZoneArea::OnCreepEntered(EnemyActor& creep) {
    // A creep already listed is skipped. A second contact would otherwise subscribe to `OnDeath`
    // twice, while `LetGo` unsubscribes once. The buff is a factor, so a boost of 0.25 becomes
    // 1.25.
    if (std::ranges::find(_enemiesInArea, Ref(creep)) == _enemiesInArea.end()) {
        // With the creep's own data for a source, zones that overlap do not add up.
        creep.AddStatBuff(BuffableStatType::MoveSpeed, creep.Data(), 1.0f + _creepSpeedBoost, /*isStackable=*/false);
        creep.OnDeath.Add(this, &HotZoneArea::OnCreepDied);
        _enemiesInArea.emplace_back(creep);
    }
}

void HotZoneArea::OnContactEnd(Collider& other) {
    LetGo(other.Object().GetComponent<EnemyActor>());
}

void HotZoneArea::OnExpired() {
    // Walks a copy, because `LetGo` erases from `_enemiesInArea` and would invalidate the loop.
    for (const Ref<EnemyActor>& creep : std::vector(_enemiesInArea)) {
        LetGo(creep);
    }
}

void HotZoneArea::OnCreepDied(IDamageReceiver& receiver) {
    LetGo(dynamic_cast<EnemyActor*>(&receiver));
}

// Leaving, death and expiry all end here. Only the call that finds the creep in the list undoes
// the buff, so a repeated call, or a null from a collider that is no creep's, does nothing.
void HotZoneArea::LetGo(Ref<EnemyActor> creep) {
    if (std::erase(_enemiesInArea, creep) > 0 && creep) {
        creep->RemoveStatBuff(BuffableStatType::MoveSpeed, creep->Data());
        creep->OnDeath.Remove(this, &HotZoneArea::OnCreepDied);
    }
}

void IcePoolArea::Init(const IcePool& icePool, float duration, float creepSlowDownPercent, float heroSlowDownPercent,
                       float damagePerSecond, const ActorData* sourceActorData) {
    _icePool = icePool;
    _creepSlowDownPercent = creepSlowDownPercent;
    _heroSlowDownPercent = heroSlowDownPercent;
    _damagePerSecond = damagePerSecond;
    _sourceActorData = sourceActorData;
    Begin(duration);
}

void IcePoolArea::OnCreepEntered(EnemyActor& creep) {
    // Passes the full `_duration`, not the time left: a creep entering a 5 second pool in its last
    // second is still slowed for 5.
    creep.ApplyStatusEffect(std::make_shared<FreezeEffect>(*_icePool, _duration, _creepSlowDownPercent,
                                                           _heroSlowDownPercent, _sourceActorData));
    if (_damagePerSecond > 0.0f) {
        creep.ApplyStatusEffect(std::make_shared<DamageOverTimeEffect>(
            *_icePool, _duration, TruncateToInt(_damagePerSecond), _icePool->TroopFxType, _sourceActorData));
    }
}

} // namespace game
