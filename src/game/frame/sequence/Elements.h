#pragma once

#include <concepts>
#include <functional>

#include "game/frame/pool/PoolsService.h"
#include "game/frame/sequence/GameSequence.h"

// The elements that know nothing of this game in particular. Those for windows are in ui/windows/WindowElements.h.

namespace game {

/// Ends when `task` does, or fails with `OperationCanceled` when the token is cancelled first.
engine::Task<> UnlessCanceled(engine::Task<> task, engine::CancellationToken token);

/// Starts the sequence and waits for its `Finished`. The token ends the wait, not the sequence.
engine::Task<> RunNestedSequence(std::shared_ptr<GameSequence> sequence, engine::CancellationToken token);

/// Calls a function with a value.
template <class T = void>
class ActionElement final : public ISequenceElement {
public:
    ActionElement(std::function<void(T)> action, T value)
        : _actionWithParam(std::move(action)), _value(std::move(value)) {}

    engine::Task<> Execute(engine::CancellationToken /*token*/) override {
        if (_actionWithParam) {
            _actionWithParam(_value);
        }
        return engine::CompletedTask();
    }

private:
    std::function<void(T)> _actionWithParam;
    T _value;
};

/// Calls a function, and waits for the task that it may return.
template <>
class ActionElement<> final : public ISequenceElement {
public:
    template <std::invocable Action>
    explicit ActionElement(Action action) {
        if constexpr (std::same_as<std::invoke_result_t<Action>, engine::Task<>>) {
            _asyncAction = std::move(action);
        } else {
            _action = std::move(action);
        }
    }

    engine::Task<> Execute(engine::CancellationToken /*token*/) override {
        if (!_action) {
            return _asyncAction();
        }
        _action();
        return engine::CompletedTask();
    }

private:
    std::function<void()> _action;
    std::function<engine::Task<>()> _asyncAction;
};

template <std::invocable Action>
ActionElement(Action) -> ActionElement<>;

template <class Action, class T>
ActionElement(Action, T) -> ActionElement<T>;

/// Counts frames whatever the time scale.
class FramesDelayElement final : public ISequenceElement {
public:
    explicit FramesDelayElement(int framesAmount) : _framesAmount(framesAmount) {}

    engine::Task<> Execute(engine::CancellationToken token) override;

private:
    int _framesAmount;
};

/// Waits whole milliseconds of scaled time.
class SecondsDelayElement final : public ISequenceElement {
public:
    explicit SecondsDelayElement(float seconds) : _seconds(seconds) {}

    engine::Task<> Execute(engine::CancellationToken token) override;

private:
    float _seconds;
};

/// Runs another sequence, which is only written when this step is reached.
template <std::derived_from<GameSequence> T>
class StartSequenceElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken token) override {
        return RunNestedSequence(std::make_shared<T>(), token);
    }
};

template <class T>
class SpawnPrefabElement final : public ISequenceElement {
public:
    using OnSpawned = std::function<void(engine::Ref<T>)>;

    SpawnPrefabElement(engine::Template<T> prefab, bool usePooling, OnSpawned onSpawned = {})
        : SpawnPrefabElement(prefab, {}, usePooling, std::move(onSpawned)) {}

    SpawnPrefabElement(engine::Template<T> prefab, engine::Ref<engine::Transform> parent, bool usePooling,
                       OnSpawned onSpawned = {})
        : _prefab(prefab), _parent(parent), _usePooling(usePooling), _onSpawned(std::move(onSpawned)) {}

    engine::Task<> Execute(engine::CancellationToken /*token*/) override {
        const engine::Ref<T> copy =
            _usePooling ? Service::Pools().Spawn(_prefab, _parent) : engine::Instantiate(_prefab, _parent);
        if (_onSpawned) {
            _onSpawned(copy);
        }
        return engine::CompletedTask();
    }

private:
    engine::Template<T> _prefab;
    engine::Ref<engine::Transform> _parent;
    bool _usePooling;
    OnSpawned _onSpawned;
};

/// Gives an object back to its pool, or destroys it if it has none.
template <class T>
class DespawnPrefabElement final : public ISequenceElement {
public:
    explicit DespawnPrefabElement(engine::Ref<T> objectToDespawn) : _objectToDespawn(objectToDespawn) {}

    engine::Task<> Execute(engine::CancellationToken /*token*/) override {
        const PoolItem item = _objectToDespawn;
        if (Service::Pools().IsSpawned(item)) {
            Service::Pools().Despawn(item);
        } else {
            item.object->Destroy();
        }
        return engine::CompletedTask();
    }

private:
    engine::Ref<T> _objectToDespawn;
};

} // namespace game
