#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace game {

template <class T>
class PooledObject;

template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    /// Those that were created and not removed.
    virtual int CountAll() const = 0;
    virtual int CountInactive() const = 0;

    virtual T Get() = 0;
    virtual PooledObject<T> Get(T& element) = 0;
    virtual void Release(T element) = 0;

    /// Forgets an element that has ceased to exist, whether it was free or not.
    virtual void Remove(T element) = 0;

    /// Destroys the free elements. Each is counted until it is removed.
    virtual void Clear() = 0;
};

/// Releases an element when it goes out of scope.
template <class T>
class [[nodiscard]] PooledObject {
public:
    PooledObject(T toReturn, IObjectPool<T>& pool) : m_ToReturn(std::move(toReturn)), m_Pool(pool) {}
    ~PooledObject() { m_Pool.Release(m_ToReturn); }

    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;

private:
    T m_ToReturn;
    IObjectPool<T>& m_Pool;
};

/// A free list: the element released last is the first to be taken again.
template <class T>
class ObjectPool final : public IObjectPool<T> {
public:
    using Action = std::function<void(const T&)>;

    /// The three actions may be empty.
    ObjectPool(std::function<T()> createFunc, Action actionOnGet, Action actionOnRelease, Action actionOnDestroy,
               bool collectionCheck, int defaultCapacity, int maxSize)
        : m_CreateFunc(std::move(createFunc)),
          m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)),
          m_ActionOnDestroy(std::move(actionOnDestroy)),
          m_MaxSize(maxSize),
          m_CollectionCheck(collectionCheck) {
        if (!m_CreateFunc) {
            throw std::invalid_argument("createFunc");
        }
        if (maxSize <= 0) {
            throw std::invalid_argument("Max Size must be greater than 0");
        }
        m_List.reserve(std::max(defaultCapacity, 0));
    }

    int CountAll() const override { return _countAll; }
    int CountInactive() const override { return static_cast<int>(m_List.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

    T Get() override {
        if (m_List.empty()) {
            m_List.push_back(m_CreateFunc());
            ++_countAll;
        }
        T element = std::move(m_List.back());
        m_List.pop_back();
        Run(m_ActionOnGet, element);
        return element;
    }

    PooledObject<T> Get(T& element) override {
        element = Get();
        return {element, *this};
    }

    void Release(T element) override {
        if (m_CollectionCheck && std::ranges::find(m_List, element) != m_List.end()) {
            engine::Log().Warning("Trying to release an object that has already been released to the pool.");
            return;
        }
        Run(m_ActionOnRelease, element);
        if (CountInactive() < m_MaxSize) {
            m_List.push_back(std::move(element));
        } else {
            Run(m_ActionOnDestroy, element);
        }
    }

    void Remove(T element) override {
        std::erase(m_List, element);
        --_countAll;
    }

    void Clear() override {
        // Left on the list, a doomed element could be handed out again before it is removed.
        for (const T& element : std::exchange(m_List, {})) {
            Run(m_ActionOnDestroy, element);
        }
    }

    void Dispose() { Clear(); }

private:
    static void Run(const Action& action, const T& element) {
        if (action) {
            action(element);
        }
    }

    std::vector<T> m_List;
    std::function<T()> m_CreateFunc;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    Action m_ActionOnDestroy;
    int m_MaxSize;
    bool m_CollectionCheck;
    int _countAll = 0;
};

} // namespace game
