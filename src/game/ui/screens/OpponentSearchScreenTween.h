/*
 * Holds the settings of the search screen's slide, one set for each side, and the call that plays
 * it.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Slides the two panels of the search screen sideways: first slowly, then fast.
class OpponentSearchScreenTween final : public engine::Component {
public:
    struct TargetTweenInfo {
        static void Describe(engine::Fields<TargetTweenInfo>& fields);

        engine::Ref<engine::RectTransform> rectTransform;
        float slowMoveDuration = 0.0f;
        float fastMoveDuration = 0.0f;
        engine::Ease slowMoveEase = engine::Ease::OutQuad;
        engine::Ease fastMoveEase = engine::Ease::OutQuad;
        // Both targets are anchored x positions to end at, not distances to travel; the height
        // stays as it is.
        float slowMoveTargetPos = 0.0f;
        float fastMoveTargetPos = 0.0f;
    };

    static void Describe(engine::Fields<OpponentSearchScreenTween>& fields);

    void PlayAnimation() const;

private:
    TargetTweenInfo playerTarget;
    TargetTweenInfo enemyTarget;
};

} // namespace game
