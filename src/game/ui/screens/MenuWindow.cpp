/*
 * Runs the lobby page from which a battle begins: it fills in the team when it opens and hands a
 * press of the start button to the game flow. Other windows reach its castle and trophy road
 * through the getters, as the home window does for its tutorial.
 */
#include "game/ui/screens/MenuWindow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "game/flow/GameFlowService.h"
#include "game/ui/screens/MenuCastleInfo.h"
#include "game/ui/screens/OpponentSearchWindow.h"
#include "game/ui/trophy_road/TrophyRoadView.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {

void MenuWindow::Describe(Fields<MenuWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("startButton", &MenuWindow::startButton);
    fields.Add("MenuCastleInfo", &MenuWindow::menuCastleInfo);
    fields.Add("TrophyRoadView", &MenuWindow::trophyRoadView);
}

MenuCastleInfo& MenuWindow::GetMenuCastleInfo() const {
    return *menuCastleInfo;
}

TrophyRoadView& MenuWindow::GetTrophyRoadView() const {
    return *trophyRoadView;
}

void MenuWindow::OnCreate() {
    Window::OnCreate();
    startButton->Clicked.Add(this, &MenuWindow::StartButtonClick);
}

void MenuWindow::OnWindowOpened() {
    // The team is read at this moment, so a later change of team needs another call to show.
    menuCastleInfo->SetHeroInfo();
}

void MenuWindow::StartButtonClick() {
    // The menu outlasts the first press until the home window is gone.
    if (!Service::UI().TryGetWindow<OpponentSearchWindow>()) {
        Service::GameFlow().StartOpponentSearch();
    }
}

} // namespace game
