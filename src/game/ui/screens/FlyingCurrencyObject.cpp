/*
 * Animates one icon across the screen with a single sequence: wait, appear, pop in, hover, then
 * fly while its scale and rotation change. `Play` builds the sequence and `Fly` supplies the
 * movement; a random deviation and turn make the icons of a burst differ. At the end the caller's
 * callback runs first, and `finishedFlying` is raised after it. `OnDestroy` completes the sequence
 * rather than dropping it, so that the callback is not lost.
 */
#include "game/ui/screens/FlyingCurrencyObject.h"

#include "engine/assets/Fields.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace game {
namespace {

constexpr float kPopInTime = 0.15f;
constexpr float kArrivalScale = 0.5f;

} // namespace

void FlyingCurrencyObject::Describe(Fields<FlyingCurrencyObject>& fields) {
    fields.Add("flySpeed", &FlyingCurrencyObject::flySpeed).Above(0.0f);
    fields.Add("speedCurve", &FlyingCurrencyObject::speedCurve);
    fields.Add("xTrajectory", &FlyingCurrencyObject::xTrajectory).Required();
    fields.Add("yTrajectory", &FlyingCurrencyObject::yTrajectory).Required();
    fields.Add("scaleEase", &FlyingCurrencyObject::scaleEase);
    fields.Add("xDeviationAmount", &FlyingCurrencyObject::xDeviationAmount).AtLeast(0.0f);
    fields.Add("maxAnimationRotationAngle", &FlyingCurrencyObject::maxAnimationRotationAngle).AtLeast(0.0f);
}

void FlyingCurrencyObject::Play(Vec2 startPosition, Vec2 targetPosition, float delay, Callback<> onComplete,
                                float delayBeforeFly) {
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vec3(0.0f));
    transform.SetEulerAngles(Vec3(0.0f));
    transform.SetPosition(Vec3(startPosition, 0.0f));
    // The icon stays hidden while it waits for its turn; the sequence shows it once `delay` is
    // over.
    Object().SetActive(false);

    // Each axis is divided by the screen's own size, so the time does not depend on the
    // resolution. On a screen of 1000 by 2000, a way of (300, 800) becomes (0.3, 0.4) with a
    // length of 0.5, and takes 0.25 at a speed of 2.
    const float duration = glm::length((targetPosition - startPosition) / Vec2(Screen().Size())) / flySpeed;
    const Tween flight = Fly(startPosition, targetPosition, duration);
    const float turn = Random().Range(-maxAnimationRotationAngle, maxAnimationRotationAngle);
    s = StartSequence(this)
            .SetDelay(delay)
            .AppendCallback([this] { Object().SetActive(true); })
            .Append(TweenScale(transform, 1.0f, kPopInTime).SetEase(Ease::OutBack))
            .AppendInterval(delayBeforeFly)
            .Append(flight)
            .Join(TweenScale(transform, kArrivalScale, duration).SetEase(scaleEase))
            .Join(TweenRotate(transform, Vec3(0.0f, 0.0f, turn), duration))
            .OnComplete([this, onComplete] {
                onComplete();
                finishedFlying.Raise();
            });
}

Tween FlyingCurrencyObject::Fly(Vec2 start, Vec2 target, float duration) {
    const float deviation = Random().Range(-xDeviationAmount, xDeviationAmount);
    const auto move = [this, start, target, deviation](float t) {
        // A deviation of 0 moves x evenly, 1 follows `xTrajectory`, and a negative one mirrors it.
        // If the curve gives 0.7 at t = 0.5, a deviation of 1.5 makes 0.2 * 1.5 + 0.5 = 0.8, and
        // -1 makes 0.3. Both curves must end at 1 for the icon to land on the target whatever the
        // deviation.
        const Vec2 progress((xTrajectory.Evaluate(t) - t) * deviation + t, yTrajectory.Evaluate(t));
        GetTransform().SetPosition(Vec3(start + progress * (target - start), 0.0f));
    };
    return TweenValue(this, 0.0f, 1.0f, duration, move).SetEase(speedCurve);
}

void FlyingCurrencyObject::OnDestroy() {
    s.Kill(Ending::Complete);
}

} // namespace game
