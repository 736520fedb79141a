#include "game/frame/pool/Pool.h"

#include "game/frame/configs/ConfigsData.h"
#include "game/frame/pool/PoolConfig.h"

using namespace engine;

namespace game {
namespace {

/// Reports the end of a copy that may die with whatever it was spawned under.
class PoolItemDestroyListener final : public Component {
public:
    PoolItemDestroyListener(Pool::Item componentInPool, Callback<Pool::Item> onDestroyed)
        : _componentInPool(componentInPool), _onDestroyed(std::move(onDestroyed)) {}

private:
    void OnDestroy() override { _onDestroyed(_componentInPool); }

    Pool::Item _componentInPool;
    Callback<Pool::Item> _onDestroyed;
};

} // namespace

void Pool::Setup(Template<> prefab, Callback<Item> onItemDestroyed) {
    _prefab = prefab;
    _onItemDestroyed = std::move(onItemDestroyed);
    const PoolConfig& config = *ConfigsData::Pool();
    _pool.emplace([this] { return CreateItem(); }, [this](Item item) { OnGetItem(item); },
                  [this](Item item) { OnReleaseItem(item); }, [](Item item) { item->Destroy(); },
                  /*collectionCheck=*/true, config.DefaultPoolCapacity, config.MaxPoolSize);
}

void Pool::Remove(Item item) {
    _pool->Remove(item);
    _componentToPoolables.erase(item);
}

Pool::Item Pool::CreateItem() {
    const Item item = Instantiate(_prefab, GetTransform());
    item->AddComponent<PoolItemDestroyListener>(item, _onItemDestroyed);
    if (auto poolables = item->GetComponentsInChildren<IPoolable>(); !poolables.empty()) {
        _componentToPoolables.emplace(item, std::move(poolables));
    }
    return item;
}

void Pool::OnGetItem(Item item) {
    item->SetActive(true);
    Notify(item, &IPoolable::OnSpawn);
}

void Pool::OnReleaseItem(Item item) {
    item->SetActive(false);
    // Neither a scaled parent nor a tween of the last life may carry over into the next.
    item->GetTransform().SetParent(GetTransform(), Keep::LocalPlacement);
    item->GetTransform().SetLocalScale(_prefab->GetTransform().LocalScale());
    Notify(item, &IPoolable::OnDespawn);
}

void Pool::Notify(Item item, void (IPoolable::*hook)()) {
    const auto found = _componentToPoolables.find(item);
    if (found == _componentToPoolables.end()) {
        return;
    }
    // A copy, since a hook may destroy the item and with it this entry.
    for (const Ref<IPoolable>& poolable : std::vector(found->second)) {
        if (poolable) {
            std::invoke(hook, *poolable);
        }
    }
}

} // namespace game
