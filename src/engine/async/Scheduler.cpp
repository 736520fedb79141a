/*
 * Drives routines that wait. `Poll` queues a predicate that `RunWaits` asks once a frame, and
 * finishing its task wakes the routines parked on it. `Wake` is the common way out for a parked
 * routine: it resumes the routine, or destroys it if its owner has died.
 */
#include "engine/async/Scheduler.h"

#include <iterator>
#include <utility>

namespace engine {

Scheduler::~Scheduler() {
    EndAll();
}

Task<> Scheduler::Poll(Timing timing, std::function<bool()> isOver, CancellationToken token) {
    return WaitsAt(timing).emplace_back(Wait{std::move(isOver), std::move(token)}).source.GetTask();
}

void Scheduler::Park(std::coroutine_handle<> routine, Handle owner, TaskState& awaited) {
    // The callback keeps a ticket rather than the coroutine handle, because the routine may be
    // gone before the task finishes; an unknown ticket does nothing.
    const std::uint64_t ticket = ++_lastTicket;
    _parked.emplace(ticket, Parked{routine, owner});
    if (owner.HasExpired()) {
        // The owner's death may already have been counted, so this makes the next `EndOrphans`
        // scan again.
        _revokedCountSeen = 0;
    }
    awaited.WhenFinished([ticket](const TaskState&) {
        // The task may outlive the scheduler.
        if (Scheduler* scheduler = Ambient<Scheduler>::Find()) {
            scheduler->Wake(ticket);
        }
    });
}

void Scheduler::RunWaits(Timing timing) {
    // Waits that the resumed routines begin go to the fresh list, and so are first looked at in the next frame.
    std::vector<Wait> waits = std::exchange(WaitsAt(timing), {});
    std::erase_if(waits, [this](const Wait& wait) {
        // A dead routine must let go of its wait first: the predicate may read the routine's owner.
        EndOrphans();
        return !IsStillWaiting(wait);
    });
    // Older waits stay ahead of those begun during this pass.
    std::ranges::move(WaitsAt(timing), std::back_inserter(waits));
    WaitsAt(timing) = std::move(waits);
}

void Scheduler::EndOrphans() {
    const HandleTable& handles = Ambient<HandleTable>::Current();
    // Scans only if handles were revoked since the last look, and repeats because unwinding may
    // revoke more. Seen 3 and now 5 means a scan; if the count is still 5 after it, the loop ends.
    while (std::exchange(_revokedCountSeen, handles.RevokedCount()) != handles.RevokedCount()) {
        std::vector<std::uint64_t> orphans;
        for (const auto& [ticket, parked] : _parked) {
            if (parked.owner.HasExpired()) {
                orphans.push_back(ticket);
            }
        }
        // Tickets are gathered first, since `Wake` alters `_parked`.
        for (const std::uint64_t ticket : orphans) {
            Wake(ticket);
        }
    }
}

void Scheduler::EndAll() {
    // Destructors may park further routines, hence the loop. The map is emptied first, so that a
    // wake during unwinding finds nothing.
    while (!_parked.empty()) {
        for (const auto& [ticket, parked] : std::exchange(_parked, {})) {
            parked.routine.destroy();
        }
    }
    _updateWaits.clear();
    _lateWaits.clear();
}

bool Scheduler::IsStillWaiting(const Wait& wait) {
    if (wait.source.IsAbandoned()) {
        return false;
    }
    try {
        // Cancellation is checked before the predicate, and an exception from either becomes the
        // task's error.
        wait.token.ThrowIfCancellationRequested();
        if (!wait.isOver()) {
            return true;
        }
    } catch (...) {
        wait.source.TrySetException(std::current_exception());
        return false;
    }
    wait.source.TrySetResult();
    return false;
}

void Scheduler::Wake(std::uint64_t ticket) {
    // Taken out before resuming, because the routine may park again or finish inside the call.
    const auto entry = _parked.extract(ticket);
    if (entry.empty()) {
        return;
    }
    if (entry.mapped().owner.HasExpired()) {
        entry.mapped().routine.destroy();
    } else {
        entry.mapped().routine.resume();
    }
}

} // namespace engine
