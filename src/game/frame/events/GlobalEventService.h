#pragma once

#include <algorithm>
#include <any>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "game/frame/services/Service.h"

namespace game {

/// The base of what travels on the bus.
struct GlobalEvent {};

/// A bus on which an event reaches the listeners of exactly its class.
class GlobalEventService final : public IService {
public:
    template <class T>
    using Listener = engine::Callback<const T&>;

    template <std::derived_from<GlobalEvent> T>
    void AddListener(Listener<T> listener) {
        auto& listeners = ListenersOf<T>();
        const auto free = std::ranges::find_if(listeners, &Data<T>::IsEmpty);
        (free != listeners.end() ? *free : listeners.emplace_back()).Action = std::move(listener);
    }

    /// However often it was added.
    template <std::derived_from<GlobalEvent> T>
    void RemoveListener(const Listener<T>& listener) {
        std::ranges::replace(ListenersOf<T>(), listener, Data<T>(), &Data<T>::Action);
    }

    /// A listener that is appended meanwhile hears this event too.
    template <std::derived_from<GlobalEvent> T>
    void Dispatch(const T& globalEvent) {
        for (std::size_t i = 0; i < ListenersOf<T>().size(); ++i) {
            ListenersOf<T>()[i].Action(globalEvent);
        }
    }

    void DeInit() override { _delegates.clear(); }

private:
    template <class T>
    struct Data {
        /// Removed or without its owner, and so free for the next listener.
        bool IsEmpty() const { return !Action; }

        Listener<T> Action;
    };

    template <class T>
    std::vector<Data<T>>& ListenersOf() {
        using Listeners = std::vector<Data<T>>;
        return std::any_cast<Listeners&>(_delegates.try_emplace(typeid(T), Listeners()).first->second);
    }

    std::unordered_map<std::type_index, std::any> _delegates;
};

} // namespace game
