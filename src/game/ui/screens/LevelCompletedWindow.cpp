/*
 * Connects the two ways out of a victory: the continue button closes the window, and the reward
 * operation makes the reward view count its label up by the saved multiplier.
 */
#include "game/ui/screens/LevelCompletedWindow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "game/ui/screens/LevelCompletedRewards.h"
#include "game/ui/screens/MultiplierRoulette.h"

using namespace engine;

namespace game {

void LevelCompletedWindow::Describe(Fields<LevelCompletedWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("continueButton", &LevelCompletedWindow::_continueButton);
    fields.Add("multiplyRewardButton", &LevelCompletedWindow::_multiplyRewardButton).Optional();
    fields.Add("levelCompletedRewards", &LevelCompletedWindow::_levelCompletedRewards);
    fields.Add("savedMultiplier", &LevelCompletedWindow::_savedMultiplier).AtLeast(0.0f);
    fields.Add("continueButtonNoBg", &LevelCompletedWindow::_continueButtonNoBg).Optional();
    fields.Add("continueButtonShowDelay", &LevelCompletedWindow::_continueButtonShowDelay);
    fields.Add("multiplierRoulette", &LevelCompletedWindow::_multiplierRoulette).Optional();
    // The multiply button gets no click handler in OnCreate; it reaches OnRewardButton through
    // this name.
    fields.AddOperation("OnRewardButton", &LevelCompletedWindow::OnRewardButton);
}

void LevelCompletedWindow::OnCreate() {
    Window::OnCreate();
    _continueButton->Clicked.Add(this, &LevelCompletedWindow::OnContinue);
}

void LevelCompletedWindow::OnWindowOpened() {
    _continueButton->Object().SetActive(true);
    // The field is optional, so a template without a multiply button leaves it empty.
    if (_multiplyRewardButton) {
        _multiplyRewardButton->Object().SetActive(true);
    }
}

void LevelCompletedWindow::OnRewardedVideoSuccess() {
    // With a saved multiplier of 2, a label of 50 coins counts up to 100. The default of 0 would
    // count it down to 0.
    _levelCompletedRewards->MultiplyRewards(_savedMultiplier);
}

} // namespace game
