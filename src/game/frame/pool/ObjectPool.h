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
    PooledObject(T toReturn, IObjectPool<T>& pool) : _toReturn(std::move(toReturn)), _pool(pool) {}
    ~PooledObject() { _pool.Release(_toReturn); }

    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;

private:
    T _toReturn;
    IObjectPool<T>& _pool;
};

/// A free list: the element released last is the first to be taken again.
template <class T>
class ObjectPool final : public IObjectPool<T> {
public:
    using Action = std::function<void(const T&)>;

    /// The three actions may be empty.
    ObjectPool(std::function<T()> createFunc, Action actionOnGet, Action actionOnRelease, Action actionOnDestroy,
               bool collectionCheck, int defaultCapacity, int maxSize)
        : _createFunc(std::move(createFunc)),
          _actionOnGet(std::move(actionOnGet)),
          _actionOnRelease(std::move(actionOnRelease)),
          _actionOnDestroy(std::move(actionOnDestroy)),
          _maxSize(maxSize),
          _collectionCheck(collectionCheck) {
        if (!_createFunc) {
            throw std::invalid_argument("createFunc");
        }
        if (maxSize <= 0) {
            throw std::invalid_argument("Max Size must be greater than 0");
        }
        _list.reserve(std::max(defaultCapacity, 0));
    }

    int CountAll() const override { return _countAll; }
    int CountInactive() const override { return static_cast<int>(_list.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

    T Get() override {
        if (_list.empty()) {
            _list.push_back(_createFunc());
            ++_countAll;
        }
        T element = std::move(_list.back());
        _list.pop_back();
        Run(_actionOnGet, element);
        return element;
    }

    PooledObject<T> Get(T& element) override {
        element = Get();
        return {element, *this};
    }

    void Release(T element) override {
        if (_collectionCheck && std::ranges::find(_list, element) != _list.end()) {
            engine::Log().Warning("Trying to release an object that has already been released to the pool.");
            return;
        }
        Run(_actionOnRelease, element);
        if (CountInactive() < _maxSize) {
            _list.push_back(std::move(element));
        } else {
            Run(_actionOnDestroy, element);
        }
    }

    void Remove(T element) override {
        std::erase(_list, element);
        --_countAll;
    }

    void Clear() override {
        // Left on the list, a doomed element could be handed out again before it is removed.
        for (const T& element : std::exchange(_list, {})) {
            Run(_actionOnDestroy, element);
        }
    }

private:
    static void Run(const Action& action, const T& element) {
        if (action) {
            action(element);
        }
    }

    std::vector<T> _list;
    std::function<T()> _createFunc;
    Action _actionOnGet;
    Action _actionOnRelease;
    Action _actionOnDestroy;
    int _maxSize;
    bool _collectionCheck;
    int _countAll = 0;
};

} // namespace game
