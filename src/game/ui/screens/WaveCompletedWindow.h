#pragma once

#include "engine/tween/TweenSequence.h"
#include "game/ui/windows/Window.h"

namespace engine {
class Text;
class UiParticleSystem;
} // namespace engine

namespace game {

/// A ribbon and confetti for a wave that is over, which lead on to the choice of a skill. Nothing opens it.
class WaveCompletedWindow final : public Window {
public:
    static void Describe(engine::Fields<WaveCompletedWindow>& fields);

private:
    void OnWindowOpened() override;

    void ThrowConfetti();
    void OfferSkills();

    engine::Ref<engine::GameObject> ribbon;
    engine::Ref<engine::GameObject> rewardView;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::UiParticleSystem> confettiFx;

    engine::TweenSequence _scaleSequence;
};

} // namespace game
