/*
 * Two components each turn a click on their button into a new window in the popup group. The
 * handlers capture nothing, because the window type is fixed and the UI service is looked up at
 * the click.
 */
#include "game/ui/screens/PopupButtons.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "game/ui/screens/PlayerProfilePopUp.h"
#include "game/ui/screens/SettingsWindowSimple.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {

void SettingsButton::Describe(Fields<SettingsButton>& fields) {
    fields.Add("button", &SettingsButton::_button);
}

void SettingsButton::OnCreate() {
    _button->Clicked.Add(this, [] { Service::UI().CreateWindow<SettingsWindowSimple>(WindowGroup::Popup); });
}

void ProfileButton::Describe(Fields<ProfileButton>& fields) {
    fields.Add("button", &ProfileButton::button);
}

void ProfileButton::OnFirstRun() {
    button->Clicked.Add(this, [] { Service::UI().CreateWindow<PlayerProfilePopUp>(WindowGroup::Popup); });
}

} // namespace game
