/*
 * Turns a list of step settings into one tween sequence on the object. `Play` clears the previous
 * run, runs the start operations, sets a separate timer for the completion operations and then
 * appends a tween for each step. `StartStep` picks the tween by type and writes the start value at
 * once, while the tween itself waits its turn. Enabling can start a run, and disabling kills both
 * sequence and timer.
 */
#include "game/ui/tweens/UIAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace game {
namespace {

void RunAll(const std::vector<Operation>& operations) {
    for (const Operation& operation : operations) {
        operation();
    }
}

} // namespace

void UIAnimation::Describe(Fields<UIAnimation>& fields) {
    fields.Add("PlayOnEnable", &UIAnimation::PlayOnEnable);
    fields.Add("Delay", &UIAnimation::Delay).AtLeast(0.0f);
    fields.Add("Duration", &UIAnimation::Duration).AtLeast(0.0f);
    fields.Add("IgnoreTimeScale", &UIAnimation::IgnoreTimeScale);
    fields.Add("Animations", &UIAnimation::Animations);
    fields.Add("OnStart", &UIAnimation::OnStart);
    fields.Add("OnComplete", &UIAnimation::OnComplete);
    fields.AddOperation("Play", &UIAnimation::Play);
    fields.AddOperation("ForceDisable", &UIAnimation::ForceDisable);
}

void UIAnimation::Play() {
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    // Otherwise an earlier run would go on moving the same object, and its timer would run
    // `OnComplete` as well.
    ForceDisable();
    RunAll(OnStart);
    // Decides in `StartMove` between anchored and local positions, so it has to be set before the
    // steps are built.
    rect = AsRect(GetTransform());
    // Independent of the sequence: with a `Delay` of 0.5 and a `Duration` of 1 it fires at 1.5
    // seconds, even if three steps run on until 3.5.
    WaitAndTrigger = DelayedCall(this, Delay + Duration, [this] { RunAll(OnComplete); });

    sequence = StartSequence(this).SetUnscaled(IgnoreTimeScale).SetDelay(Delay);
    for (const AnimatedProperties& step : Animations) {
        // The pause also follows the last step, so it separates loops too. Two steps of 1 second
        // with pauses of 0.5 make a pass of 3 seconds.
        sequence.Append(StartStep(step).SetEase(step.EaseType)).AppendInterval(step.LoopDelay);
        // Each step overwrites the loops of the one sequence: counts of 2, 0 and 3 leave 3.
        sequence.SetLoops(step.LoopCount, step.LoopType);
    }
}

// `Play` calls this on its first run too, when both handles are still empty.
void UIAnimation::ForceDisable() {
    sequence.Kill();
    WaitAndTrigger.Kill();
}

void UIAnimation::OnEnable() {
    if (PlayOnEnable) {
        Play();
    }
}

Tween UIAnimation::StartStep(const AnimatedProperties& step) {
    Transform& transform = GetTransform();
    switch (step.AnimationType) {
        case AnimationType::Scale:
            transform.SetLocalScale(step.scaleStart);
            return TweenScale(transform, step.scaleEnd, Duration);
        case AnimationType::Position: return StartMove(step);
        case AnimationType::Fade: return StartFade(step);
        case AnimationType::Rotate: return StartTurn(step);
        case AnimationType::PunchScale:
            transform.SetLocalScale(step.punchScaleStart);
            return PunchScale(transform, step.punchScaleEnd, Duration,
                              {step.punchScaleVibration, step.punchScaleElasticity});
        case AnimationType::PunchRotation:
            transform.SetEulerAngles(step.punchRotationStart);
            return PunchRotation(transform, step.punchRotationEnd, Duration,
                                 {step.punchRotationVibration, step.punchRotationElasticity});
        case AnimationType::PunchPosition:
            // Punches work on the local position even for an object with a `rect`, unlike
            // `StartMove`.
            transform.SetLocalPosition(step.punchPositionStart);
            return PunchPosition(transform, step.punchPositionEnd, Duration,
                                 {step.punchPositionVibration, step.punchPositionElasticity});
    }
    return {};
}

Tween UIAnimation::StartMove(const AnimatedProperties& step) {
    if (rect) {
        rect->SetAnchoredPosition(step.positionStart);
        return TweenAnchoredPosition(rect, step.positionEnd, Duration);
    }
    GetTransform().SetLocalPosition(step.positionStart);
    return TweenLocalMove(GetTransform(), step.positionEnd, Duration);
}

Tween UIAnimation::StartFade(const AnimatedProperties& step) {
    // With both, the group's fade is the step, and the image's runs on its own from now.
    Tween fade;
    if (const Ref<Image> image = Object().GetComponent<Image>()) {
        image->SetColor(image->GetColor().WithAlpha(step.fadeStart));
        // Ease and time scale are set here because `Play` only reaches the tween that is returned,
        // and with a group present that is not this one.
        fade = TweenFade(image, step.fadeEnd, Duration).SetEase(step.EaseType).SetUnscaled(IgnoreTimeScale);
    }
    if (const Ref<CanvasGroup> group = Object().GetComponent<CanvasGroup>()) {
        group->SetAlpha(step.fadeStart);
        fade = TweenFade(group, step.fadeEnd, Duration);
    }
    // Empty if the object has neither an image nor a group; `Play` appends it all the same.
    return fade;
}

Tween UIAnimation::StartTurn(const AnimatedProperties& step) {
    if (step.useShortestRotation) {
        // The start can go through the transform here, since the shortest way is the same whether
        // an angle reads -5 or 355.
        GetTransform().SetEulerAngles(step.startRotation);
        return TweenRotate(GetTransform(), step.endRotation, Duration);
    }
    // Read back from the transform, a start of -5 degrees would be 355, and a small swing would go all the way round.
    return TweenRotate(GetTransform(), step.endRotation, Duration, Turn::AsGiven).From(step.startRotation);
}

} // namespace game
