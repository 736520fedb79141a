/*
 * Plays a pooled copy of an effect and books its return to the pool for when its duration is over;
 * without an effect it returns an empty reference.
 */
#include "game/battle/actors/PooledFx.h"

#include "engine/particles/ParticleSystem.h"
#include "game/frame/pool/PoolsService.h"

using namespace engine;

namespace game {

Ref<ParticleSystem> PlayPooledFx(const Template<ParticleSystem>& effect, Vec3 position, Ref<Transform> parent) {
    if (!effect) {
        return {};
    }
    PoolsService& pools = Service::Pools();
    const Ref<ParticleSystem> copy = pools.Spawn(effect, position, kNoRotation, parent, /*worldPositionStays=*/true);
    copy->Play();
    pools.Despawn(copy, copy->Duration());
    return copy;
}

} // namespace game
