/*
 * Maps each template to its pool and each copy to the pool it came from. Spawning finds or creates
 * the pool, takes a copy and places it; despawning follows the copy's entry back. That entry
 * outlives a despawn and goes when the copy is destroyed, through the callback given to the pool.
 */
#include "game/frame/pool/PoolsService.h"

#include "engine/async/Waits.h"
#include "engine/tween/ValueTweens.h"
#include "game/frame/pool/Pool.h"

using namespace engine;

namespace game {

PoolsService& Service::Pools() {
    return Get<PoolsService>();
}

void PoolsService::Despawn(PoolItem item) {
    const auto found = _cloneToPool.find(item.object);
    if (found == _cloneToPool.end()) {
        Log().Warning("{} key missing in Pool", item.object->Name());
    } else if (const Ref<Pool> pool = found->second) {
        pool->Release(item.object);
    } else {
        // The copy has outlived its pool and has nowhere to return to.
        item.object->Destroy();
    }
}

void PoolsService::Despawn(PoolItem item, float delay) {
    DelayedCall(item.object, delay, {this, [this, item] { Despawn(item); }}).SetUnscaled();
}

void PoolsService::RemoveFromPool(PoolItem item) {
    const auto entry = _cloneToPool.extract(item.object);
    if (entry && entry.mapped()) {
        entry.mapped()->Remove(item.object);
    }
}

void PoolsService::DestroyPool(const Pool& poolToDestroy) {
    DestroyPoolOf(poolToDestroy.Prefab());
}

Task<> PoolsService::DestroyAllPools() {
    // Iterates over a copy, since `DestroyPoolOf` removes entries and other code may spawn while
    // this waits for a frame.
    const auto pools = _prefabToPool;
    for (const auto& entry : pools) {
        if (entry.second) {
            entry.second->Clear();
        }
        const Task<> nextFrame = Yield();
        co_await nextFrame;
        DestroyPoolOf(entry.first);
    }
    _cloneToPool.clear();
    _prefabToPool.Clear();
}

GameObject& PoolsService::SpawnObject(Template<> prefab, Pose pose, Parent parent, bool worldPositionStays) {
    Pool& pool = GetPool(prefab);
    const Ref<GameObject> copy = pool.Get();
    // A reused copy still has its entry, which `try_emplace` leaves alone.
    _cloneToPool.try_emplace(copy, pool);

    Transform& transform = copy->GetTransform();
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    // The placement set above is reinterpreted here. With position (1, 0, 0) and an unrotated,
    // unscaled parent at (10, 0, 0), the copy ends at (11, 0, 0) in the world, or at (1, 0, 0) if
    // `worldPositionStays`.
    transform.SetParent(parent, worldPositionStays ? Keep::WorldPlacement : Keep::LocalPlacement);
    return *copy;
}

Pool& PoolsService::GetPool(Template<> prefab) {
    Ref<Pool>& pool = _prefabToPool[prefab];
    // A pool goes with its scene, so an entry may be dead as well as new.
    if (!pool) {
        pool = GameObject::Create(fmt::format("Pool ({0})", prefab->Name()))->AddComponent<Pool>();
        pool->Setup(prefab, {this, [this](Pool::Item item) { RemoveFromPool(item); }});
    }
    return *pool;
}

void PoolsService::DestroyPoolOf(Template<> prefab) {
    if (const Ref<Pool>* pool = _prefabToPool.Find(prefab); pool != nullptr && *pool) {
        (*pool)->Object().Destroy();
    }
    _prefabToPool.Remove(prefab);
}

} // namespace game
