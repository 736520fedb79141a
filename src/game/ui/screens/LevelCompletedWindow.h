#pragma once

#include "engine/tween/TweenSequence.h"
#include "game/ui/windows/Window.h"

namespace engine {
class Button;
}

namespace game {

class LevelCompletedRewards;
class MultiplierRoulette;

/// The victory. Its reward view has paid the coins by the time it shows.
class LevelCompletedWindow final : public Window {
public:
    static void Describe(engine::Fields<LevelCompletedWindow>& fields);

    void OnContinue() { Close(); }

    /// For a template to bind to its multiply button.
    void OnRewardButton() { OnRewardedVideoSuccess(); }

    /// Has nothing to do: the continue button shows as soon as the window has opened, even beside a multiply button.
    void ShowContinueButtonWithDelay() {}

    engine::Ref<engine::Button> ContinueButton() const { return _continueButton; }
    engine::Ref<engine::Button> MultiplyRewardButton() const { return _multiplyRewardButton; }

private:
    void OnCreate() override;
    void OnWindowOpened() override;

    void OnRewardedVideoSuccess();

    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::Button> _multiplyRewardButton;
    engine::Ref<LevelCompletedRewards> _levelCompletedRewards;
    float _savedMultiplier = 0.0f;

    // Nothing reads these four.
    engine::Ref<engine::Button> _continueButtonNoBg;
    float _continueButtonShowDelay = 2.0f;
    engine::Ref<MultiplierRoulette> _multiplierRoulette;
    engine::TweenSequence _continueButtonShowSequence;
};

} // namespace game
