#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

struct RouletteSector {
    static void Describe(engine::Fields<RouletteSector>& fields);

    float angleRange = 20.0f;
    float multiplier = 1.0f;
};

/// A needle that swings over a dial of multipliers for as long as it exists.
class MultiplierRoulette final : public engine::Component {
public:
    static void Describe(engine::Fields<MultiplierRoulette>& fields);

    void StartRotating();
    void KillAnimation() { tween.Kill(); }

    /// Of the sector under the needle; on a border, of the left one. Throws `std::out_of_range` if there is none.
    float GetMultiplier() const;

    /// Gives the last sector what the others leave of the swing.
    void SetLastPerfectly();

private:
    static constexpr float Epsilon = 0.000001f;

    void OnCreate() override { SetLastPerfectly(); }
    void OnFirstRun() override;

    void UpdateRotation(float value);

    engine::Ref<engine::Transform> rotationRoot;
    engine::Ref<engine::GameObject> multiplier;
    engine::Ease rotateEase = engine::Ease::Linear;
    engine::LoopType rotateLoop = engine::LoopType::Yoyo;
    float speed = 0.75f; ///< Sweeps a second.
    float totalAngleRange = 45.0f;
    std::vector<RouletteSector> sectors; ///< From left to right.

    engine::Tween tween;
    float currentRotationValueNormalized = 0.0f;
    float _lastMultiplier = 0.0f;
};

} // namespace game
