#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
class RectTransform;
}

namespace game {

/// One icon of a burst of currency. It pops up, and flies to its target along a curve of its own.
class FlyingCurrencyObject final : public engine::Component {
public:
    static void Describe(engine::Fields<FlyingCurrencyObject>& fields);

    /// The positions are on the screen. `onComplete` is called even if the icon is destroyed on its way.
    void Play(engine::Vec2 startPosition, engine::Vec2 targetPosition, float delay, engine::Callback<> onComplete,
              float delayBeforeFly);

    engine::Event<> finishedFlying;

private:
    void OnDestroy() override;

    engine::Tween Fly(engine::Vec2 start, engine::Vec2 target, float duration);

    /// Screens a second.
    float flySpeed = 1.0f;
    engine::Ease speedCurve = engine::Ease::Linear;
    engine::Curve xTrajectory;
    engine::Curve yTrajectory;
    engine::Curve scaleEase;

    /// By how many times, at most, an icon follows `xTrajectory`'s departure from the straight line.
    float xDeviationAmount = 1.5f;
    float maxAnimationRotationAngle = 90.0f;

    engine::TweenSequence s;

    // Nothing reads these two.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::TweenSequence sequence;
};

} // namespace game
