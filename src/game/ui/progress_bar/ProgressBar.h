#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class ProgressBarViewUpdater;

/// A value from 0 to 1 that any number of updaters show. The kinds differ in how they get to a new value.
class ProgressBar : public engine::Component {
public:
    static void Describe(engine::Fields<ProgressBar>& fields);

    /// Shows the value at once, and raises nothing.
    virtual void Init(float initialNormalizedProgress) { SetCurrentProgressTo(initialNormalizedProgress); }

    /// The value is not clamped.
    engine::Task<> UpdateProgressTo(float normalizedProgress);

    /// The value last shown.
    float CurrentProgress() const { return _currentProgress; }

    /// Drives every updater on and below its object from now on, active or not.
    void GetAllUpdaters();

    engine::Event<> StartedUpdating;

protected:
    virtual engine::Task<> UpdateTo(float normalizedProgress) = 0;

    void SetCurrentProgressTo(float normalizedProgress);

private:
    void OnEnable() override;

    std::vector<engine::Ref<ProgressBarViewUpdater>> progressBarViewUpdaters;

    /// Shown until the bar is given a value.
    float currentEditorValue = 0.0f;

    float _currentProgress = 0.0f;
    bool _hasValue = false;
};

class InstantProgressBar final : public ProgressBar {
private:
    engine::Task<> UpdateTo(float normalizedProgress) override;
};

/// Tweens to each value. The task of an update ends when the bar arrives, or when the next update takes over.
class AnimatedProgressBar final : public ProgressBar {
public:
    static void Describe(engine::Fields<AnimatedProgressBar>& fields);

private:
    engine::Task<> UpdateTo(float normalizedProgress) override;

    float progressDuration = 0.3f;
    engine::Ease progressEase = engine::Ease::OutQuad;

    engine::Tween currentUpdateTween;
};

/// Closes a fixed share of the gap in every frame, however long the frame is and even while the game is paused.
class LerpedProgressBar final : public ProgressBar {
public:
    void Init(float initialNormalizedProgress) override;

private:
    engine::Task<> UpdateTo(float normalizedProgress) override;
    void OnFrame(float deltaTime) override;

    float targetValue = 0.0f;
};

} // namespace game
