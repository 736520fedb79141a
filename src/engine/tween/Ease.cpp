/*
 * Turns a time between 0 and 1 into eased progress. Only the `In` curve of each family is written
 * out, and `Evaluate` mirrors it for the other forms. It finds both by arithmetic on the enum's
 * value, so the orders of `Ease`, `kFamilies` and `Form` must agree.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

/// Four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
    constexpr float kSpan = 2.75f;
    const float x = (1.0f - t) * kSpan;
    const auto hop = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    // The highest parabola is the one in force. At `t` 0, `x` is 2.75 and the last gives 0.015625
    // - 0.125² = 0.
    return std::max({hop(0.0f, 1.0f), hop(1.5f, 0.25f), hop(2.25f, 0.0625f), hop(2.625f, 0.015625f)});
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * (t + kTenPercentOvershoot * (t - 1.0f));
}

float Exponential(float t) {
    // Gives about 0.001 at `t` 0, so `Evaluate` must handle the ends itself.
    return std::exp2(10.0f * (t - 1.0f));
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Exponential(t) * std::cos((1.0f - t) * 2.0f * kPi / kPeriod);
}

/// The `In` form of each family, in the order of the enum. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    Exponential,
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    Elastic,
    Back,
    Bounce,
};

enum class Form { In, Out, InOut };
constexpr std::size_t kFormCount = 3;

} // namespace

float Evaluate(Ease ease, float time) {
    if (ease == Ease::Linear || time <= 0.0f || time >= 1.0f) {
        return Clamp01(time);
    }
    // `Linear` has no family, hence the 1. `InOutCubic` is 9: 8 / 3 picks family 2, and 8 % 3
    // picks form 2.
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto easeIn = kFamilies.at(index / kFormCount);
    switch (static_cast<Form>(index % kFormCount)) {
        case Form::In: return easeIn(time);
        case Form::Out: return 1.0f - easeIn(1.0f - time);
        case Form::InOut: break;
    }
    // Each half is the curve at half size: `InOutQuad` at 0.75 gives 1 - 0.5² / 2 = 0.875.
    return time < 0.5f ? easeIn(2.0f * time) / 2.0f : 1.0f - easeIn(2.0f - 2.0f * time) / 2.0f;
}

} // namespace engine
