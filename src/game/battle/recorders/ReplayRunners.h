#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/battle/recorders/ReplayConfig.h"

namespace engine {
class RigidBody;
}

namespace game {

/// Moves its object through a replay, one recorded frame a frame, and then removes itself from it. It trails a little
/// behind the recording, which smooths it.
class BaseReplayRunner : public engine::Component {
public:
    void Run(const ReplayConfig& replayConfig, engine::Callback<> onComplete);

protected:
    BaseReplayRunner() = default;

    /// This frame's step from where the object is towards `frame`.
    TransformFrame StepTowards(const TransformFrame& frame) const;

private:
    virtual void ApplyReplayFrame(const TransformFrame& frame) = 0;

    void OnFrame(float deltaTime) override;

    void Play();
    void Complete();

    std::size_t _currentFrameIndex = 0;
    const ReplayConfig* _replayConfig = nullptr;
    engine::Callback<> _onComplete;
};

class TransformReplayRunner final : public BaseReplayRunner {
private:
    void ApplyReplayFrame(const TransformFrame& frame) override;
};

class RigidbodyReplayRunner final : public BaseReplayRunner {
private:
    void OnCreate() override;
    void ApplyReplayFrame(const TransformFrame& frame) override;

    engine::Ref<engine::RigidBody> _rigidbody;
};

} // namespace game
