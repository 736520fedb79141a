#pragma once

#include <unordered_map>

#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "engine/core/OrderedMap.h"
#include "game/frame/services/Service.h"

namespace game {

class Pool;

/// A pooled copy, given as its root object or as any component of that.
struct PoolItem {
    PoolItem(engine::GameObject& root) : object(root) {}
    PoolItem(engine::Component& component) : object(component.Object()) {}

    template <class T>
    PoolItem(const engine::Ref<T>& item) : PoolItem(*item) {}

    engine::Ref<engine::GameObject> object;
};

/// Hands out copies of templates and takes them back, so that a battle hardly creates or destroys anything.
///
/// A despawned copy still exists: a `Ref` to it tests true, and its tweens and routines go on.
class PoolsService final : public IService {
public:
    using Parent = engine::Ref<engine::Transform>;

    /// At the template's own placement. Every `Spawn` throws `std::invalid_argument` for an empty template.
    template <class T>
    engine::Ref<T> Spawn(const engine::Template<T>& prefab, Parent parent = {}, bool worldPositionStays = false) {
        const engine::Transform& original = RootOf(prefab)->GetTransform();
        const engine::Quat rotation = parent && worldPositionStays ? engine::kNoRotation : original.LocalRotation();
        return Spawn(prefab, original.LocalPosition(), rotation, parent, worldPositionStays);
    }

    /// Unless `worldPositionStays`, the position and the rotation end up relative to `parent`.
    template <class T>
    engine::Ref<T> Spawn(const engine::Template<T>& prefab, engine::Vec3 position, engine::Quat rotation,
                         Parent parent = {}, bool worldPositionStays = false) {
        engine::GameObject& copy = SpawnObject(RootOf(prefab), {position, rotation}, parent, worldPositionStays);
        if constexpr (std::same_as<T, engine::GameObject>) {
            return copy;
        } else {
            return copy.GetComponent<T>();
        }
    }

    void Despawn(PoolItem item);

    /// After `delay` unscaled seconds, whatever has become of the copy meanwhile short of its destruction.
    void Despawn(PoolItem item, float delay);

    /// True for every copy that came from a pool and still exists, despawned or not.
    bool IsSpawned(PoolItem item) const { return _cloneToPool.contains(item.object); }

    void RemoveFromPool(PoolItem item);

    template <class T>
    void DestroyPool(const engine::Template<T>& prefab) {
        DestroyPoolOf(RootOf(prefab));
    }
    void DestroyPool(const Pool& poolToDestroy);

    /// One pool a frame.
    engine::Task<> DestroyAllPools();

private:
    template <class T>
    static engine::Template<> RootOf(const engine::Template<T>& prefab) {
        if (!prefab) {
            throw std::invalid_argument("Attempting to spawn a null prefab.");
        }
        return prefab.template As<engine::GameObject>();
    }

    engine::GameObject& SpawnObject(engine::Template<> prefab, engine::Pose pose, Parent parent,
                                    bool worldPositionStays);
    Pool& GetPool(engine::Template<> prefab);
    void DestroyPoolOf(engine::Template<> prefab);

    std::unordered_map<engine::Ref<engine::GameObject>, engine::Ref<Pool>> _cloneToPool;
    engine::OrderedMap<engine::Template<>, engine::Ref<Pool>> _prefabToPool;
};

} // namespace game
