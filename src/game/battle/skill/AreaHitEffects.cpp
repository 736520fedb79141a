/*
 * Puts areas on the ground for a hero's effects: a pool of ice under a struck foe, a hot zone at a
 * given point. Both lay a prefab under the current level container and pass it their numbers
 * through its `Init`, after which the area runs by itself. The pool's damage is gathered
 * beforehand on the hero's copy: `Init` sets it to zero, each `IcePoolChange` adds to it, and
 * `Act` hands over the sum.
 */
#include "game/battle/skill/AreaHitEffects.h"

#include "engine/assets/Fields.h"
#include "game/battle/actors/TroopActor.h"
#include "game/battle/skill/EffectAreas.h"
#include "game/frame/services/Service.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelService.h"

using namespace engine;

namespace game {
namespace {

/// Below the level, so that it goes with the battlefield.
template <class Area>
Ref<Area> LayOnField(const Template<Area>& prefab, Vec3 position) {
    return Instantiate(prefab, position, kNoRotation, Service::Level().CurrentLevelContainer()->GetTransform());
}

} // namespace

void IcePool::Describe(Fields<IcePool>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("CreepSlowDownPercent", &IcePool::CreepSlowDownPercent).Between(0.0f, 1.0f);
    fields.Add("HeroSlowDownPercent", &IcePool::HeroSlowDownPercent).Between(0.0f, 1.0f);
    fields.Add("IcePoolPrefab", &IcePool::IcePoolPrefab);
    fields.Add("Duration", &IcePool::Duration).Required().Above(0.0f);
}

bool IcePool::CanImproveWithDifferentEffect(const OnHitEffect& other) const {
    return dynamic_cast<const IcePoolChange*>(&other) != nullptr;
}

// The cast to a reference throws for any other kind of effect, so `CanImproveWithDifferentEffect`
// has to be asked first. Gains add up: two changes of 1.5 give 3 damage per second.
void IcePool::ImproveWithDifferentEffect(const OnHitEffect& other) {
    _damagePerSecond += dynamic_cast<const IcePoolChange&>(other).DamagePerSecond;
}

bool IcePool::Act(TroopActor& target, TroopActor& damager, int skillLevel) {
    if (!IsLivingFoe(target, damager)) {
        return false;
    }
    // The level multiplies both slowdowns but not the damage or the duration: 0.2 at level 3 is
    // passed on as 0.6.
    const auto level = static_cast<float>(skillLevel);
    LayOnField(IcePoolPrefab, target.GetTransform().Position())
        ->Init(*this, Duration, CreepSlowDownPercent * level, HeroSlowDownPercent * level, _damagePerSecond,
               damager.Data());
    return true;
}

void IcePoolChange::Describe(Fields<IcePoolChange>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("DamagePerSecond", &IcePoolChange::DamagePerSecond).AtLeast(0.0f);
}

void HotZone::Describe(Fields<HotZone>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("CreepSpeedBoostPercent", &HotZone::CreepSpeedBoostPercent).AtLeast(0.0f);
    fields.Add("HotZonePrefab", &HotZone::HotZonePrefab);
    fields.Add("Duration", &HotZone::Duration).Required().Above(0.0f);
}

void HotZone::SpawnHotZone(Vec3 spawnPos) const {
    LayOnField(HotZonePrefab, spawnPos)->Init(*this, Duration, CreepSpeedBoostPercent);
}

} // namespace game
