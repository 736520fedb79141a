#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ambient.h"

namespace engine {

/// Where in the frame a wait is looked at: after the per-frame hooks, or after everything has moved.
enum class Timing { Update, Late };

/// Owns the suspended routines and the waits of the frame loop. Game code uses it through "Waits.h".
class Scheduler {
public:
    ~Scheduler();

    /// A task that completes in the first frame in which `isOver` says so. It fails if `isOver` throws or `token` is
    /// cancelled, and `isOver` is no longer asked once nobody holds the task.
    Task<> Poll(Timing timing, std::function<bool()> isOver, CancellationToken token = {});

    void Park(std::coroutine_handle<> routine, Handle owner, TaskState& awaited);

    // The frame's phases, for `Engine` to call.
    void RunWaits(Timing timing);

    /// Unwinds the routines whose owners have died. It must run before a destroyed component's memory is freed,
    /// because the destructors of a routine's locals may still touch it.
    void EndOrphans();

    /// Unwinds every routine without resuming any.
    void EndAll();

private:
    struct Wait {
        std::function<bool()> isOver;
        CancellationToken token;
        CompletionSource<> source;
    };

    struct Parked {
        std::coroutine_handle<> routine;
        Handle owner;
    };

    std::vector<Wait>& WaitsAt(Timing timing) { return timing == Timing::Update ? _updateWaits : _lateWaits; }
    static bool IsStillWaiting(const Wait& wait);
    void Wake(std::uint64_t ticket);

    std::vector<Wait> _updateWaits;
    std::vector<Wait> _lateWaits;
    std::map<std::uint64_t, Parked> _parked;
    std::uint64_t _lastTicket = 0;
    std::uint64_t _revokedCountSeen = 0;
};

inline Scheduler& Tasks() {
    return Ambient<Scheduler>::Current();
}

} // namespace engine
