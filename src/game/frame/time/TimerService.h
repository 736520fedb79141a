#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "game/frame/services/Service.h"

namespace game {

/// Runs callbacks every frame, after a delay or at an interval, on scaled time. They are removed by value and paused
/// by id; the empty id is that of all who have none.
class TimerService final : public IService {
public:
    using Action = engine::Callback<>;

    void AddUpdateListener(Action action, std::string id = {});
    void RemoveUpdateListener(const Action& action) { Remove(_updateActions, action); }

    void AddDelayListener(Action action, float delay, std::string id = {});
    void RemoveDelayListener(const Action& action) { Remove(_delayActions, action); }

    /// It fires at most once a frame; what is left over carries into the next period.
    void AddIntervalListener(Action action, float interval, std::string id = {});
    void RemoveIntervalListener(const Action& action) { Remove(_intervalActions, action); }

    void PauseTimer(std::string_view id) { PauseUnpauseTimer(id, true); }
    void UnpauseTimer(std::string_view id) { PauseUnpauseTimer(id, false); }
    void PauseUnpauseTimer(std::string_view id, bool pause);

    void OnUpdate() override;
    void DeInit() override { _updateActions.clear(); }

private:
    /// Free, and taken by the next of its kind, once its action is empty or its owner gone.
    struct Record {
        bool IsRunning() const { return action && !isPaused; }

        Action action;
        std::string id;
        float time = 0.0f;
        float interval = 0.0f;
        bool isPaused = false;
    };

    /// A deque, so that a record stays where it is while its callback adds others.
    using Records = std::deque<Record>;

    static void Add(Records& records, Record record);
    static void Remove(Records& records, const Action& action);

    template <class Visit>
    static void ForEachRunning(Records& records, Visit visit);

    Records _updateActions;
    Records _delayActions;
    Records _intervalActions;
};

} // namespace game
