#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/ScopeExit.h"

namespace engine {

/// A list of listeners, called in the order they were added.
///
/// Anything may happen while it is being raised: a listener added meanwhile waits for the next raise, one that is
/// removed or whose owner dies is not called, and the event itself may be raised again or destroyed. An exception
/// from a listener ends the raise and reaches the raiser.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// A listener added twice is called twice.
    void Add(Listener listener) {
        if (!_list) {
            _list = std::make_shared<List>();
        }
        _list->DropSilent();
        _list->listeners.push_back(std::move(listener));
    }

    /// `callee` is a method of `owner`, or any function that is to live as long as `owner` does.
    template <class Owner, class Callee>
    void Add(Owner* owner, Callee callee) {
        Add(Listener(owner, std::move(callee)));
    }

    /// Undoes the latest `Add` of this listener, if there was one.
    void Remove(const Listener& listener) {
        if (_list) {
            const auto found = std::find(_list->listeners.rbegin(), _list->listeners.rend(), listener);
            if (found != _list->listeners.rend()) {
                *found = {};
            }
        }
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener(owner, method));
    }

    void Clear() {
        if (_list) {
            std::ranges::fill(_list->listeners, Listener());
        }
    }

    void Raise(Args... args) const {
        const std::shared_ptr<List> list = _list;
        if (!list) {
            return;
        }
        ++list->raises;
        const ScopeExit done([&list] { --list->raises; });
        for (std::size_t i = 0, count = list->listeners.size(); i < count; ++i) {
            list->listeners[i](args...);
        }
    }

private:
    struct List {
        std::vector<Listener> listeners;
        int raises = 0;

        void DropSilent() {
            if (raises == 0) {
                std::erase_if(listeners, [](const Listener& each) { return !each; });
            }
        }
    };

    std::shared_ptr<List> _list;
};

} // namespace engine
