/*
 * Drives a needle with one endless tween, whose value from 0 to 1 is the needle's place on the
 * dial. Each step stores that value, turns the needle and looks up the multiplier beneath it. The
 * last sector is fitted on creation, before the first run starts the tween, so that the sectors
 * cover the dial by then.
 */
#include "game/ui/screens/MultiplierRoulette.h"

#include <span>

#include "engine/assets/Fields.h"
#include "engine/tween/ValueTweens.h"

using namespace engine;

namespace game {

void RouletteSector::Describe(Fields<RouletteSector>& fields) {
    fields.Add("angleRange", &RouletteSector::angleRange);
    fields.Add("multiplier", &RouletteSector::multiplier);
}

void MultiplierRoulette::Describe(Fields<MultiplierRoulette>& fields) {
    fields.Add("rotationRoot", &MultiplierRoulette::rotationRoot);
    fields.Add("multiplier", &MultiplierRoulette::multiplier);
    fields.Add("rotateEase", &MultiplierRoulette::rotateEase);
    fields.Add("rotateLoop", &MultiplierRoulette::rotateLoop);
    fields.Add("speed", &MultiplierRoulette::speed).Above(0.0f);
    fields.Add("totalAngleRange", &MultiplierRoulette::totalAngleRange).Above(0.0f);
    fields.Add("sectors", &MultiplierRoulette::sectors);
}

void MultiplierRoulette::StartRotating() {
    // Stops an earlier swing, or two tweens would turn the same needle.
    KillAnimation();
    // The tween is speed-based, so the third number is a rate: at 0.75 a sweep from 0 to 1 takes
    // about 1.33 seconds.
    tween = TweenValue(this, 0.0f, 1.0f, speed, [this](float value) { UpdateRotation(value); })
                .SetSpeedBased()
                .SetEase(rotateEase)
                .SetLoops(kLoopForever, rotateLoop);
}

float MultiplierRoulette::GetMultiplier() const {
    float from = 0.0f;
    for (const RouletteSector& sector : sectors) {
        const float to = from + sector.angleRange / totalAngleRange;
        // With sectors of 20, 10 and 15 over a range of 45, the borders lie near 0.444 and 0.667,
        // so 0.5 falls in the second. Epsilon absorbs the rounding of the summed shares, which
        // could otherwise leave 1 just outside the last sector.
        if (from - Epsilon <= currentRotationValueNormalized && currentRotationValueNormalized <= to + Epsilon) {
            return sector.multiplier;
        }
        from = to;
    }
    throw std::out_of_range(fmt::format("The roulette has no sector at {}", currentRotationValueNormalized));
}

void MultiplierRoulette::SetLastPerfectly() {
    if (sectors.empty()) {
        return;
    }
    float rest = totalAngleRange;
    for (const RouletteSector& sector : std::span(sectors).first(sectors.size() - 1)) {
        rest -= sector.angleRange;
    }
    // Replaces whatever the data gave: with a range of 45 and sectors of 20 and 10 before it, the
    // last gets 15. The others must add up to less than the range for it to keep a positive width.
    sectors.back().angleRange = rest;
}

void MultiplierRoulette::OnFirstRun() {
    multiplier->SetActive(true);
    StartRotating();
}

void MultiplierRoulette::UpdateRotation(float value) {
    currentRotationValueNormalized = value;
    // Centres the swing on zero: with a range of 45, 0 gives 22.5 degrees, 0.5 gives 0 and 1 gives
    // -22.5.
    rotationRoot->SetLocalEulerAngles({0.0f, 0.0f, -(value - 0.5f) * totalAngleRange});
    _lastMultiplier = GetMultiplier();
}

} // namespace game
