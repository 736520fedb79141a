#pragma once

#include <stdexcept>
#include <utility>

namespace engine {

/// Holds one of the engine's systems and, for as long as it lives, makes it reachable from anywhere on its thread.
///
/// `Engine` owns every system through one of these, and each system's header has a short accessor over `Current`:
/// `Log()`, `Time()`, `Random()`. That keeps call sites plain while the state has one owner and one lifetime, and a
/// worker thread that reaches for a system gets an exception instead of a race.
template <class System>
class Ambient {
public:
    template <class... Args>
    explicit Ambient(Args&&... args) : _system(std::forward<Args>(args)...) {
        if (_current != nullptr) {
            throw std::logic_error("An engine is already running on this thread");
        }
        _current = &_system;
    }

    ~Ambient() { _current = nullptr; }

    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    System& operator*() { return _system; }
    System* operator->() { return &_system; }

    /// Null before the system has been constructed and from the moment its destruction begins.
    static System* Find() { return _current; }

    static System& Current() {
        if (_current == nullptr) {
            throw std::logic_error("No engine is running on this thread");
        }
        return *_current;
    }

private:
    static inline constinit thread_local System* _current = nullptr;

    System _system;
};

} // namespace engine
