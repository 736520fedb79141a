/*
 * Keeps three lists of callback records and visits them once a frame: update listeners first, then
 * delays, then intervals. Removing a listener or firing a delay only empties its record, which a
 * later Add fills again. Positions therefore stay valid while callbacks add and remove listeners
 * in the middle of a walk.
 */
#include "game/frame/time/TimerService.h"

#include <algorithm>

#include "engine/core/Clock.h"

using namespace engine;

namespace game {
namespace {

template <class Record>
Record& Add(std::deque<Record>& records, Callback<> action, std::string id) {
    const auto free = std::ranges::find_if(records, &Record::IsEmpty);
    Record& record = free != records.end() ? *free : records.emplace_back();
    record.Id = std::move(id);
    record.Action = std::move(action);
    // A reused record may still carry the pause of its former holder. Times are not reset here, so
    // the callers set them on the returned record.
    record.IsPaused = false;
    return record;
}

// Empties every record with an equal callback, so one that was added twice is removed twice over.
void Remove(auto& records, const Callback<>& action) {
    for (auto& record : records) {
        if (record.Action == action) {
            record.Action = {};
        }
    }
}

void SetPaused(auto& records, std::string_view id, bool isPaused) {
    for (auto& record : records) {
        if (record.Id == id) {
            record.IsPaused = isPaused;
        }
    }
}

/// Records that are appended meanwhile wait for the next frame.
void ForEachRunning(auto& records, auto visit) {
    // The count is fixed at the start: with 3 records, a fourth appended by a callback is not
    // reached. The second bound covers a list that shrinks during the walk. A newcomer placed in
    // an emptied record further on is still visited in this frame.
    for (std::size_t i = 0, count = records.size(); i < std::min(count, records.size()); ++i) {
        if (!records[i].IsEmpty() && !records[i].IsPaused) {
            visit(records[i]);
        }
    }
}

} // namespace

TimerService& Service::Timer() {
    return Get<TimerService>();
}

void TimerService::AddUpdateListener(Callback<> action, std::string id) {
    Add(_updateActions, std::move(action), std::move(id));
}

void TimerService::RemoveUpdateListener(const Callback<>& action) {
    Remove(_updateActions, action);
}

void TimerService::AddDelayListener(Callback<> action, float delay, std::string id) {
    Add(_delayActions, std::move(action), std::move(id)).Time = delay;
}

void TimerService::RemoveDelayListener(const Callback<>& action) {
    Remove(_delayActions, action);
}

void TimerService::AddIntervalListener(Callback<> action, float interval, std::string id) {
    IntervalAction& record = Add(_intervalActions, std::move(action), std::move(id));
    record.Time = interval;
    record.Interval = interval;
}

void TimerService::RemoveIntervalListener(const Callback<>& action) {
    Remove(_intervalActions, action);
}

void TimerService::PauseUnpauseTimer(std::string_view id, bool pause) {
    SetPaused(_updateActions, id, pause);
    SetPaused(_delayActions, id, pause);
    SetPaused(_intervalActions, id, pause);
}

void TimerService::OnUpdate() {
    ForEachRunning(_updateActions, [](UpdateAction& record) { record.Action(); });

    const float deltaTime = Time().DeltaTime();

    // Each record is settled before its call: a callback that throws must not fire again in every frame, and one
    // that removes itself and adds another must not see the newcomer settled in its place.
    ForEachRunning(_delayActions, [deltaTime](DelayAction& record) {
        record.Time -= deltaTime;
        if (record.Time <= 0.0f) {
            // The exchange empties the record before the callback runs, so a delay added by that
            // callback may land in this same record.
            std::exchange(record.Action, {})();
        }
    });
    ForEachRunning(_intervalActions, [deltaTime](IntervalAction& record) {
        record.Time -= deltaTime;
        if (record.Time <= 0.0f) {
            // Adding the period, not assigning it, keeps the rhythm: with an interval of 1.0 and
            // 0.25 left, a frame of 0.5 gives -0.25 and then 0.75.
            record.Time += record.Interval;
            record.Action();
        }
    });
}

} // namespace game
