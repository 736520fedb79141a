/*
 * Holds what the hit effects share: copying, the test of sides, the roll and the extra visual
 * effect. `Perform` calls the derived `Act` and plays the visual effect only if that returns true.
 * It does not ask `CanPerform`, so that is up to the caller.
 */
#include "game/battle/skill/OnHitEffect.h"

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/actors/PooledFx.h"
#include "game/frame/services/Service.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelService.h"

using namespace engine;

namespace game {

void OnHitEffect::Describe(Fields<OnHitEffect>& fields) {
    fields.Add("TroopFxType", &OnHitEffect::TroopFxType);
    fields.Add("TargetType", &OnHitEffect::TargetType);
    fields.Add("AdditionalHitFx", &OnHitEffect::AdditionalHitFx).Optional();
}

std::shared_ptr<OnHitEffect> OnHitEffect::Copy() const {
    // Looks up the class of the object itself, so a copy made through the base is still of the
    // derived kind.
    const ClassInfo<OnHitEffect>& type = Types().ClassOf(*this);
    std::shared_ptr<OnHitEffect> copy = type.Create();
    type.Copy(*this, *copy, CopyMap());
    return copy;
}

bool OnHitEffect::CanPerform(const TroopActor& target, const TroopActor& damager) const {
    const bool isAlly = target.TeamId() == damager.TeamId();
    // For `Enemy` the right side is false, so only non-allies match; for `Allied` it is true, so
    // only allies do.
    return TargetType == TargetType::Both || isAlly == (TargetType == TargetType::Allied);
}

void OnHitEffect::Perform(TroopActor& target, TroopActor& damager, int skillLevel, HitPoint hitPoint) {
    if (Act(target, damager, skillLevel)) {
        SpawnAdditionalHitFx(hitPoint);
    }
}

// Draws a whole number from 1 up, so 24.5 succeeds on the same draws as 24.
bool OnHitEffect::Roll(float percent) {
    return percent >= static_cast<float>(Random().Range(1, 101));
}

bool OnHitEffect::IsLivingFoe(const TroopActor& target, const TroopActor& damager) {
    return !target.IsDead() && target.TeamId() != damager.TeamId();
}

bool OnHitEffect::IsHero(const TroopActor& troop) {
    return dynamic_cast<const HeroActor*>(&troop) != nullptr;
}

bool OnHitEffect::IsBoss(const TroopActor& troop) {
    const auto* creep = dynamic_cast<const EnemyActor*>(&troop);
    return creep != nullptr && creep->IsBoss();
}

void OnHitEffect::SpawnAdditionalHitFx(HitPoint hitPoint) const {
    if (hitPoint && AdditionalHitFx) {
        PlayPooledFx(AdditionalHitFx, *hitPoint, Service::Level().CurrentLevelContainer()->GetTransform().Parent());
    }
}

} // namespace game
