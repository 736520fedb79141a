/*
 * Plays a recording back on an object. Run arms the runner, each frame then applies the next
 * recorded frame, and Complete detaches the runner and reports once the list is used up. The
 * runners share StepTowards and differ in whether they write the step to the transform or to the
 * rigid body.
 */
#include "game/battle/recorders/ReplayRunners.h"

#include "engine/core/Clock.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace game {
namespace {

/// The gap to the recording is closed at this many times its length a second.
constexpr float kCatchUpRate = 10.0f;

} // namespace

void BaseReplayRunner::Run(const ReplayConfig& replayConfig, Callback<> onComplete) {
    // Kept as a pointer, so the config must outlive the replay. Being set is also what marks the
    // replay as running.
    _replayConfig = &replayConfig;
    _onComplete = std::move(onComplete);
    _currentFrameIndex = 0;
}

TransformFrame BaseReplayRunner::StepTowards(const TransformFrame& frame) const {
    // A frame of 0.02 s gives 0.2, a fifth of the gap. From 0.1 s on the clamp holds it at 1,
    // which lands on the recorded frame instead of overshooting it.
    const float t = Clamp01(Time().DeltaTime() * kCatchUpRate);
    return {Lerp(GetTransform().Position(), frame.Position, t),
            glm::slerp(GetTransform().Rotation(), frame.Rotation, t)};
}

void BaseReplayRunner::OnFrame(float /*deltaTime*/) {
    if (_replayConfig != nullptr) {
        Play();
    }
}

void BaseReplayRunner::Play() {
    if (_currentFrameIndex < _replayConfig->TransformFrames.size()) {
        ApplyReplayFrame(_replayConfig->TransformFrames[_currentFrameIndex++]);
    } else {
        // Reached one frame after the last recorded frame was applied, or on the first frame if
        // the recording is empty.
        Complete();
    }
}

void BaseReplayRunner::Complete() {
    _replayConfig = nullptr;
    RemoveFromObject();
    _onComplete();
}

void TransformReplayRunner::ApplyReplayFrame(const TransformFrame& frame) {
    const TransformFrame next = StepTowards(frame);
    GetTransform().SetPosition(next.Position);
    GetTransform().SetRotation(next.Rotation);
}

void RigidbodyReplayRunner::OnCreate() {
    _rigidbody = Object().GetComponent<RigidBody>();
}

void RigidbodyReplayRunner::ApplyReplayFrame(const TransformFrame& frame) {
    const TransformFrame next = StepTowards(frame);
    _rigidbody->SetPosition(next.Position);
    _rigidbody->SetRotation(next.Rotation);
}

} // namespace game
