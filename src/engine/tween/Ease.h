#pragma once

namespace engine {

/// How a movement gathers and loses speed. `In` starts gently, `Out` ends gently, `InOut` does both.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Exactly 0 up to `time` 0 and exactly 1 from `time` 1 on. In between, the back and elastic eases overshoot.
float Evaluate(Ease ease, float time);

} // namespace engine
