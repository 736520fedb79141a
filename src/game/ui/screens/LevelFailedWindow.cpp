/*
 * Closes the defeat window when its continue button is clicked.
 */
#include "game/ui/screens/LevelFailedWindow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace game {

void LevelFailedWindow::Describe(Fields<LevelFailedWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("continueButton", &LevelFailedWindow::_continueButton);
}

void LevelFailedWindow::OnCreate() {
    // The base class's own set-up comes first, as in the other windows here.
    Window::OnCreate();
    _continueButton->Clicked.Add(this, &LevelFailedWindow::OnContinue);
}

} // namespace game
