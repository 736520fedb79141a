/*
 * Makes punches and shakes by working out a list of offsets in advance and then playing through
 * it. Each Play overload supplies the rule for the next swing, FadingSwings turns it into a list
 * that starts and ends at zero, and Wobble adds the blended offsets to the value it found at the
 * start. All random draws therefore happen when the tween is made, not while it plays.
 */
#include "engine/tween/Wobbles.h"

#include <vector>

#include "engine/tween/TransformAccessors.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {
namespace {

/// Passes through offsets from the value that it finds, at even intervals.
class Wobble final : public Motion {
public:
    // `offsets` must not be empty, since Show indexes it and subtracts one from its size.
    // FadingSwings returns at least three.
    Wobble(Handle target, Accessors<Vec3> value, std::vector<Vec3> offsets, float duration)
        : Motion(target, duration), _value(std::move(value)), _offsets(std::move(offsets)) {}

private:
    // Offsets are added to this fixed value rather than to the current one, so they don't pile up
    // from step to step.
    void CaptureStart() override { _rest = _value.get(); }

    void Show(int /*loop*/, double phase) override {
        // With 5 offsets there are 4 swings, so phase 0.625 gives 2.5: halfway from offset 2 to
        // offset 3.
        const double swings = phase * static_cast<double>(_offsets.size() - 1);
        const auto swing = static_cast<std::size_t>(swings);
        // At phase 1 `swing` is already the last index, so the next one is clamped to stay in the
        // list.
        const Vec3 next = _offsets[std::min(swing + 1, _offsets.size() - 1)];
        _value.set(_rest + Lerp(_offsets[swing], next, Eased(static_cast<float>(glm::fract(swings)))));
    }

    Accessors<Vec3> _value;
    std::vector<Vec3> _offsets;
    Vec3 _rest{0.0f};
};

/// From no offset, through the fading results of `nextSwing`, back to none.
template <class NextSwing>
std::vector<Vec3> FadingSwings(int vibrato, float duration, NextSwing nextSwing) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings and so 6 offsets. Two is the least that can
    // go out and come back.
    const int count = std::max(TruncateToInt(static_cast<float>(vibrato) * duration), 2);
    std::vector<Vec3> offsets(static_cast<std::size_t>(count) + 1, Vec3(0.0f));
    // The first and last offsets are left at zero. With 5 swings, the four between are scaled by
    // 1, 0.8, 0.6 and 0.4.
    for (int i = 0; i < count - 1; ++i) {
        offsets[static_cast<std::size_t>(i) + 1] =
            nextSwing(i) * (1.0f - static_cast<float>(i) / static_cast<float>(count));
    }
    return offsets;
}

Tween Play(Ref<Transform> transform, Accessors<Vec3> value, Vec3 amount, float duration, Punch punch) {
    // Even swings go out and odd ones go back: at full elasticity, 5 swings pass through 1, -0.8,
    // 0.6 and -0.4 times the amount.
    const auto nextSwing = [&](int index) { return index % 2 == 0 ? amount : -amount * Clamp01(punch.elasticity); };
    auto offsets = FadingSwings(punch.vibrato, duration, nextSwing);
    return Tween(Tweens().Play<Wobble>(transform.GetHandle(), std::move(value), std::move(offsets), duration));
}

Tween Play(Ref<Transform> transform, Accessors<Vec3> value, Vec3 strength, float duration, Shake shake) {
    RandomGenerator& random = Tweens().LooksRandom();
    // Full draws from both sides of zero, Harmonic from zero upwards only, so its strays add up in
    // one direction.
    const float leastStray = shake.mode == ShakeRandomnessMode::Full ? -shake.randomness : 0.0f;
    float heading = random.Range(0.0f, 360.0f);
    const auto nextSwing = [&](int /*index*/) {
        // Each swing starts from the last heading, so the order of calls matters: from 30 degrees,
        // a stray of 20 leads to 230.
        heading += 180.0f + random.Range(leastStray, shake.randomness);
        const float intoDepth = random.Range(leastStray, shake.randomness);
        // The turned vector has length 1, so no axis can exceed its own strength.
        return FromEuler({0.0f, intoDepth, heading}) * kRight * strength;
    };
    auto offsets = FadingSwings(shake.vibrato, duration, nextSwing);
    return Tween(Tweens().Play<Wobble>(transform.GetHandle(), std::move(value), std::move(offsets), duration));
}

} // namespace

Tween PunchPosition(Ref<Transform> transform, Vec3 amount, float duration, Punch punch) {
    return Play(transform, LocalPositionOf(transform), amount, duration, punch);
}

Tween PunchRotation(Ref<Transform> transform, Vec3 degrees, float duration, Punch punch) {
    // The swings are added to the local Euler angles, axis by axis.
    return Play(transform, LocalAnglesOf(transform), degrees, duration, punch);
}

Tween PunchScale(Ref<Transform> transform, Vec3 amount, float duration, Punch punch) {
    return Play(transform, ScaleOf(transform), amount, duration, punch);
}

Tween ShakePosition(Ref<Transform> transform, Vec3 strength, float duration, Shake shake) {
    return Play(transform, LocalPositionOf(transform), strength, duration, shake);
}

Tween ShakeScale(Ref<Transform> transform, Vec3 strength, float duration, Shake shake) {
    return Play(transform, ScaleOf(transform), strength, duration, shake);
}

} // namespace engine
