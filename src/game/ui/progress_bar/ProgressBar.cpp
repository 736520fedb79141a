/*
 * Holds one progress value and pushes it to a list of updaters. `UpdateProgressTo` announces the
 * change and leaves the way there to the `UpdateTo` of each kind: at once, by tween, or a little
 * per frame. All of them end in `SetCurrentProgressTo`, which stores the value and shows it.
 */
#include "game/ui/progress_bar/ProgressBar.h"

#include "engine/assets/Fields.h"
#include "engine/tween/ValueTweens.h"
#include "game/ui/progress_bar/ProgressBarViewUpdaters.h"

using namespace engine;

namespace game {
namespace {

// From 1 towards 0 the bar shows 0.95, then 0.9025, and is about halfway after 14 frames.
constexpr float kShareOfGapPerFrame = 0.05f;

} // namespace

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Add("progressBarViewUpdaters", &ProgressBar::progressBarViewUpdaters);
    fields.Add("currentEditorValue", &ProgressBar::currentEditorValue);
}

Task<> ProgressBar::UpdateProgressTo(float normalizedProgress) {
    StartedUpdating.Raise();
    // Set here as well because a tweened or lerped bar shows its value only later. Until then
    // `OnEnable` would otherwise put back the editor value.
    _hasValue = true;
    return UpdateTo(normalizedProgress);
}

void ProgressBar::GetAllUpdaters() {
    // Replaces the list. The new updaters are not called until the next value is shown.
    progressBarViewUpdaters = Object().GetComponentsInChildren<ProgressBarViewUpdater>(Search::IncludeInactive);
}

void ProgressBar::SetCurrentProgressTo(float normalizedProgress) {
    _currentProgress = normalizedProgress;
    _hasValue = true;
    for (const Ref<ProgressBarViewUpdater>& updater : progressBarViewUpdaters) {
        updater->UpdateView(normalizedProgress);
    }
}

void ProgressBar::OnEnable() {
    if (!_hasValue) {
        Init(currentEditorValue);
    }
}

Task<> InstantProgressBar::UpdateTo(float normalizedProgress) {
    SetCurrentProgressTo(normalizedProgress);
    return CompletedTask();
}

void AnimatedProgressBar::Describe(Fields<AnimatedProgressBar>& fields) {
    fields.Inherit<ProgressBar>();
    fields.Add("progressDuration", &AnimatedProgressBar::progressDuration).AtLeast(0.0f);
    fields.Add("progressEase", &AnimatedProgressBar::progressEase);
}

Task<> AnimatedProgressBar::UpdateTo(float normalizedProgress) {
    // Two tweens would fight over the value. The new one starts from what was last shown: stopped
    // at 0.4 on the way to 1, the bar moves on from 0.4.
    currentUpdateTween.Kill();
    const auto show = [this](float progress) { SetCurrentProgressTo(progress); };
    currentUpdateTween =
        TweenValue(this, CurrentProgress(), normalizedProgress, progressDuration, show).SetEase(progressEase);
    return currentUpdateTween.Finished();
}

void LerpedProgressBar::Init(float initialNormalizedProgress) {
    // Without this `OnFrame` would pull the bar back towards its old target.
    targetValue = initialNormalizedProgress;
    ProgressBar::Init(initialNormalizedProgress);
}

Task<> LerpedProgressBar::UpdateTo(float normalizedProgress) {
    targetValue = normalizedProgress;
    // The task is complete at once, so awaiting it does not wait for the bar to arrive.
    return CompletedTask();
}

void LerpedProgressBar::OnFrame(float /*deltaTime*/) {
    // Runs in every frame, so the updaters are called even when the bar is at its target.
    SetCurrentProgressTo(Lerp(CurrentProgress(), targetValue, kShareOfGapPerFrame));
}

} // namespace game
