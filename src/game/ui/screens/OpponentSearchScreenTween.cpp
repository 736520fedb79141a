/*
 * Builds one two-step sequence for each panel and starts both in the same call, so the panels move
 * side by side.
 */
#include "game/ui/screens/OpponentSearchScreenTween.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace game {

void OpponentSearchScreenTween::TargetTweenInfo::Describe(Fields<TargetTweenInfo>& fields) {
    fields.Add("rectTransform", &TargetTweenInfo::rectTransform);
    fields.Add("slowMoveDuration", &TargetTweenInfo::slowMoveDuration).AtLeast(0.0f);
    fields.Add("fastMoveDuration", &TargetTweenInfo::fastMoveDuration).AtLeast(0.0f);
    fields.Add("slowMoveEase", &TargetTweenInfo::slowMoveEase);
    fields.Add("fastMoveEase", &TargetTweenInfo::fastMoveEase);
    fields.Add("slowMoveTargetPos", &TargetTweenInfo::slowMoveTargetPos);
    fields.Add("fastMoveTargetPos", &TargetTweenInfo::fastMoveTargetPos);
}

void OpponentSearchScreenTween::Describe(Fields<OpponentSearchScreenTween>& fields) {
    fields.Add("playerTarget", &OpponentSearchScreenTween::playerTarget).Required();
    fields.Add("enemyTarget", &OpponentSearchScreenTween::enemyTarget).Required();
}

// Doesn't put the panels back first: they set off from wherever they stand.
void OpponentSearchScreenTween::PlayAnimation() const {
    for (const TargetTweenInfo& target : {playerTarget, enemyTarget}) {
        const Ref<RectTransform> panel = target.rectTransform;
        const auto slow = TweenAnchoredX(panel, target.slowMoveTargetPos, target.slowMoveDuration);
        const auto fast = TweenAnchoredX(panel, target.fastMoveTargetPos, target.fastMoveDuration);
        // Appending makes the fast move wait for the slow one. With durations of 1 and 0.2
        // seconds, the fast move starts at 1 and ends at 1.2. The panels don't wait for each
        // other, so they arrive together only if their total durations match.
        StartSequence(panel).Append(slow.SetEase(target.slowMoveEase)).Append(fast.SetEase(target.fastMoveEase));
    }
}

} // namespace game
