#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Callback.h"
#include "game/frame/pool/IPoolable.h"
#include "game/frame/pool/ObjectPool.h"

namespace game {

/// The copies of one template. The free ones wait, inactive, below its object.
class Pool final : public engine::Component {
public:
    using Item = engine::Ref<engine::GameObject>;

    /// `onItemDestroyed` hears of every copy that ceases to exist, by whatever hand.
    void Setup(engine::Template<> prefab, engine::Callback<Item> onItemDestroyed);

    const engine::Template<>& Prefab() const { return _prefab; }
    int CountAll() const { return _pool->CountAll(); }
    bool IsEmpty() const { return CountAll() == 0; }

    Item Get() { return _pool->Get(); }
    void Release(Item item) { _pool->Release(item); }
    void Remove(Item item);
    void Clear() { _pool->Clear(); }

private:
    Item CreateItem();
    void OnGetItem(Item item);
    void OnReleaseItem(Item item);
    void Notify(Item item, void (IPoolable::*hook)());

    engine::Template<> _prefab;
    engine::Callback<Item> _onItemDestroyed;
    std::optional<ObjectPool<Item>> _pool;
    std::unordered_map<Item, std::vector<engine::Ref<IPoolable>>> _componentToPoolables;
};

} // namespace game
