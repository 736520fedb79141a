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
    void AddUpdateListener(engine::Callback<> action, std::string id = {});
    void RemoveUpdateListener(const engine::Callback<>& action);

    void AddDelayListener(engine::Callback<> action, float delay, std::string id = {});
    void RemoveDelayListener(const engine::Callback<>& action);

    /// It fires at most once a frame; what is left over carries into the next period.
    void AddIntervalListener(engine::Callback<> action, float interval, std::string id = {});
    void RemoveIntervalListener(const engine::Callback<>& action);

    void PauseTimer(std::string_view id) { PauseUnpauseTimer(id, true); }
    void UnpauseTimer(std::string_view id) { PauseUnpauseTimer(id, false); }
    void PauseUnpauseTimer(std::string_view id, bool pause);

    void OnUpdate() override;
    void DeInit() override { _updateActions.clear(); }

private:
    struct UpdateAction {
        /// Removed, fired or without its owner, and so free for the next of its kind.
        bool IsEmpty() const { return !Action; }

        std::string Id;
        engine::Callback<> Action;
        bool IsPaused = false;
    };

    struct DelayAction : UpdateAction {
        float Time = 0.0f; ///< Seconds to the next call.
    };

    struct IntervalAction : DelayAction {
        float Interval = 0.0f;
    };

    // Deques, so that a record stays where it is while its callback adds others.
    std::deque<UpdateAction> _updateActions;
    std::deque<DelayAction> _delayActions;
    std::deque<IntervalAction> _intervalActions;
};

} // namespace game
