#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// A loading bar that fills over a fixed time, whatever is being loaded.
class LoadingGameProgress final : public engine::Component {
public:
    static void Describe(engine::Fields<LoadingGameProgress>& fields);

    /// Once, when the bar is full.
    engine::Event<> ProgressCompleted;

private:
    void OnFirstRun() override;
    void OnFrame(float deltaTime) override;

    engine::Ref<engine::Image> _progressImage;
    float _time = 0.0f;

    float _timer = 0.0f;
    bool _completed = false;
};

} // namespace game
