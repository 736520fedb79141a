#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order they were added, for wherever that order shows. Lookups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when there is no such key.
    const Value* Find(const Key& key) const { return FindIn(_entries, key); }
    Value* Find(const Key& key) { return FindIn(_entries, key); }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Throws `std::out_of_range` when there is no such key.
    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        if (value == nullptr) {
            throw std::out_of_range("The key is not in the map");
        }
        return *value;
    }

    /// Adds a default value for a new key.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value != nullptr ? *value : _entries.emplace_back(key, Value()).second;
    }

    /// False, and nothing changes, when the key is there already.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) {
            return false;
        }
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    void Remove(const Key& key) {
        std::erase_if(_entries, [&key](const Entry& entry) { return entry.first == key; });
    }

    void Clear() { _entries.clear(); }

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    template <class Entries>
    static auto* FindIn(Entries& entries, const Key& key) {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found != entries.end() ? &found->second : nullptr;
    }

    std::vector<Entry> _entries;
};

} // namespace engine
