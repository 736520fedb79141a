#pragma once

#include "engine/core/Math.h"
#include "game/battle/states/StateBase.h"

namespace game {

/// The start of a creep's life: it rises out of the dark of its hole and steps clear of it, without its agent.
class GetOutOfHoleState final : public StateBase {
public:
    static void Describe(engine::Fields<GetOutOfHoleState>& fields);

    /// How far short of the castle the walk that follows ends.
    float TargetDistance() const { return targetDistance; }

    void Enter() override;
    void OnUpdate(float deltaTime) override;

    /// Sets the end of the walk that follows.
    void Exit() override;

private:
    enum class HoleOutState { UP, FORWARD, DONE };

    void StepForward();

    float upOffset = 0.0f;
    float forwardOffsetMin = 0.0f;
    float forwardOffsetMax = 0.0f;
    float targetDistance = 10.0f;
    float climbSpeed = 4.0f;
    engine::Vec3 gettingOutRotation{0.0f};
    float movingXRotation = -70.0f;
    float rotationLerpDuration = 0.5f;

    engine::Vec3 _targetPos{0.0f};
    HoleOutState _outState = HoleOutState::UP;
};

} // namespace game
