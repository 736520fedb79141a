/*
 * Puts buttons on the tutorial service's list while they are enabled, so that a step can find them
 * by name, and lets a click start a tutorial. A button reference that the template leaves out is
 * taken from the component's own object in OnCreate.
 */
#include "game/ui/tutorial/TutorialButton.h"

#include "engine/assets/Fields.h"
#include "game/ui/tutorial/TutorialService.h"

using namespace engine;

namespace game {

void TutorialButton::Describe(Fields<TutorialButton>& fields) {
    fields.Add("buttonName", &TutorialButton::_buttonName);
    fields.Add("button", &TutorialButton::_button).Optional();
}

void TutorialButton::AddTo(Button& button, ButtonName buttonName) {
    // The name may arrive after OnEnable has registered the component, because the service reads
    // it only when a step looks for its button.
    button.Object().AddComponent<TutorialButton>()->SetButtonName(buttonName);
}

void TutorialButton::OnCreate() {
    if (!_button) {
        _button = Object().GetComponent<Button>();
    }
}

void TutorialButton::OnEnable() {
    Service::Tutorial().AddTutorialButton(*this);
}

void TutorialButton::OnDisable() {
    Service::Tutorial().RemoveTutorialButton(*this);
}

void StartTutorialButton::Describe(Fields<StartTutorialButton>& fields) {
    fields.Add("tutorialDataConfig", &StartTutorialButton::tutorialDataConfig);
    fields.Add("button", &StartTutorialButton::_button).Optional();
}

void StartTutorialButton::OnCreate() {
    if (!_button) {
        _button = Object().GetComponent<Button>();
    }
    _button->Clicked.Add(this, [this] { Service::Tutorial().StartTutorial(*tutorialDataConfig); });
}

void InvertedMaskButton::Describe(Fields<InvertedMaskButton>& fields) {
    fields.Add("button", &InvertedMaskButton::_button);
}

} // namespace game
