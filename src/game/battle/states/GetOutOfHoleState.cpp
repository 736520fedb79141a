/*
 * Brings a creep out of its hole in two legs, moving its transform directly while the AI movement
 * is stopped. Enter aims at a point above the creep, and OnUpdate climbs to it at climbSpeed.
 * StepForward then sets a second point ahead, which is approached at the creep's own move speed.
 * On arrival the machine switches to MOVE, and Exit sets the target that MoveState walks to.
 */
#include "game/battle/states/GetOutOfHoleState.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/actors/EnemyActor.h"

using namespace engine;

namespace game {
namespace {

// Squared, so a leg ends within 0.1 units of its point.
constexpr float kSquaredArrivalDistance = 0.01f;
constexpr float kBrighteningSeconds = 1.5f;

} // namespace

void GetOutOfHoleState::Describe(Fields<GetOutOfHoleState>& fields) {
    fields.Inherit<StateBase>();
    fields.Add("upOffset", &GetOutOfHoleState::upOffset);
    fields.Add("forwardOffsetMin", &GetOutOfHoleState::forwardOffsetMin);
    fields.Add("forwardOffsetMax", &GetOutOfHoleState::forwardOffsetMax);
    fields.Add("targetDistance", &GetOutOfHoleState::targetDistance);
    fields.Add("climbSpeed", &GetOutOfHoleState::climbSpeed).Above(0.0f);
    fields.Add("gettingOutRotation", &GetOutOfHoleState::gettingOutRotation);
    fields.Add("movingXRotation", &GetOutOfHoleState::movingXRotation);
    fields.Add("rotationLerpDuration", &GetOutOfHoleState::rotationLerpDuration).AtLeast(0.0f);
}

void GetOutOfHoleState::Enter() {
    auto& creep = Owner<EnemyActor>();
    creep.GetAIMovement().StopMoving();
    _targetPos = creep.GetTransform().Position() + kUp * upOffset;
    _outState = HoleOutState::UP;

    // Flips the tilt about x for creeps that are not on the player's side: 30 degrees become -30,
    // while y and z stay.
    const Vec3 mirror(creep.IsOnPlayerSide() ? 1.0f : -1.0f, 1.0f, 1.0f);
    creep.Visual().GetTransform().SetLocalEulerAngles(gettingOutRotation * mirror);
    // Goes black at once, so that the brightening starts from there.
    creep.SetVisualsBrightness(0.0f);
    creep.SetVisualsBrightnessAnimated(100.0f, kBrighteningSeconds);
}

void GetOutOfHoleState::OnUpdate(float deltaTime) {
    auto& creep = Owner<EnemyActor>();
    const Vec3 position = creep.GetTransform().Position();
    if (SquaredLength(_targetPos - position) <= kSquaredArrivalDistance) {
        if (_outState == HoleOutState::FORWARD) {
            _outState = HoleOutState::DONE;
            SwitchTo(ActorState::MOVE);
            // The switch has already run Exit and entered the next state, so this one must not
            // move the creep any more.
            return;
        }
        // Sets a new target and leg, so the move below already heads forward in this same update,
        // at walking speed.
        StepForward();
    }
    const float speed = _outState == HoleOutState::UP ? climbSpeed : creep.GetActorStats().MoveSpeed();
    // A negative speed counts as 0 and holds the creep in place.
    creep.GetTransform().SetPosition(MoveTowards(position, _targetPos, std::max(speed, 0.0f) * deltaTime));
}

// Runs before the next state is entered, so MoveState starts with its target set. The leg goes
// back to UP for the next use.
void GetOutOfHoleState::Exit() {
    Owner<EnemyActor>().SetMoveTarget(targetDistance);
    _outState = HoleOutState::UP;
}

void GetOutOfHoleState::StepForward() {
    auto& creep = Owner<EnemyActor>();
    creep.StartWalking(true);
    _outState = HoleOutState::FORWARD;
    // The random length keeps creeps from the same hole from all stopping at one spot.
    _targetPos =
        creep.GetTransform().Position() + GetTransform().Forward() * Random().Range(forwardOffsetMin, forwardOffsetMax);

    const bool walksUp = creep.IsOnPlayerSide();
    TweenRotate(creep.GetTransform(), {0.0f, walksUp ? 0.0f : 180.0f, 0.0f}, rotationLerpDuration);

    Transform& visual = creep.Visual().GetTransform();
    Vec3 angles = visual.LocalEulerAngles();
    // Only x changes, and y and z keep their present angles. With the default of -70, a creep on
    // the player's side tilts to 70 and any other to -70.
    angles.x = walksUp ? -movingXRotation : movingXRotation;
    TweenLocalRotate(visual, angles, rotationLerpDuration);
}

} // namespace game
