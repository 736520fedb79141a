#include "game/frame/time/TimerService.h"

#include <algorithm>

#include "engine/core/Clock.h"

using namespace engine;

namespace game {

TimerService& Service::Timer() {
    return Get<TimerService>();
}

void TimerService::AddUpdateListener(Action action, std::string id) {
    Add(_updateActions, {std::move(action), std::move(id)});
}

void TimerService::AddDelayListener(Action action, float delay, std::string id) {
    Add(_delayActions, {std::move(action), std::move(id), delay});
}

void TimerService::AddIntervalListener(Action action, float interval, std::string id) {
    Add(_intervalActions, {std::move(action), std::move(id), interval, interval});
}

void TimerService::PauseUnpauseTimer(std::string_view id, bool pause) {
    for (Records* records : {&_updateActions, &_delayActions, &_intervalActions}) {
        for (Record& record : *records) {
            if (record.id == id) {
                record.isPaused = pause;
            }
        }
    }
}

template <class Visit>
void TimerService::ForEachRunning(Records& records, Visit visit) {
    for (std::size_t i = 0, count = records.size(); i < std::min(count, records.size()); ++i) {
        if (records[i].IsRunning()) {
            visit(records[i]);
        }
    }
}

void TimerService::OnUpdate() {
    ForEachRunning(_updateActions, [](Record& record) { record.action(); });

    const float deltaTime = Time().DeltaTime();
    // Each record is settled before its call: a callback that throws must not fire again in every frame, and one
    // that removes itself and adds another must not see the newcomer settled in its place.
    ForEachRunning(_delayActions, [deltaTime](Record& record) {
        record.time -= deltaTime;
        if (record.time <= 0.0f) {
            std::exchange(record.action, {})();
        }
    });
    ForEachRunning(_intervalActions, [deltaTime](Record& record) {
        record.time -= deltaTime;
        if (record.time <= 0.0f) {
            record.time += record.interval;
            record.action();
        }
    });
}

void TimerService::Add(Records& records, Record record) {
    const auto free = std::ranges::find_if(records, [](const Record& each) { return !each.action; });
    (free != records.end() ? *free : records.emplace_back()) = std::move(record);
}

void TimerService::Remove(Records& records, const Action& action) {
    for (Record& record : records) {
        if (record.action == action) {
            record.action = {};
        }
    }
}

} // namespace game
