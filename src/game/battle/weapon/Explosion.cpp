/*
 * Plays a blast's effect, deals its damage and books its own return to the pool, all in one call
 * to Trigger.
 */
#include "game/battle/weapon/Explosion.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "game/battle/actors/DamageData.h"
#include "game/battle/actors/PooledFx.h"
#include "game/battle/weapon/DamageDealers.h"
#include "game/frame/pool/PoolsService.h"

using namespace engine;

namespace game {
namespace {

constexpr float kBlastHeight = 0.5f;

} // namespace

void Explosion::Describe(Fields<Explosion>& fields) {
    fields.Add("explodeFx", &Explosion::explodeFx).Optional();
}

void Explosion::Trigger(const DamageData& damageData) {
    _areaRadius = damageData.AffectRadius();
    const Ref<ParticleSystem> fx = PlayPooledFx(explodeFx, GetTransform().Position() + kUp * kBlastHeight);
    // The object stays out for as long as the effect lasts, or goes back with no delay when there
    // is no effect to play.
    Service::Pools().Despawn(*this, fx ? fx->Duration() : 0.0f);
    const ExplosionDamageDealer blast(damageData);
}

} // namespace game
