/*
 * Keeps one tab of the row selected by passing the choice to the tabs, which open and close their
 * own pages. Opening selects the default tab, a click moves the selection, and destruction
 * deselects the row so that the open page closes too.
 */
#include "game/ui/screens/HomeWindow.h"

#include "engine/assets/Fields.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/screens/HomeScreenButtons.h"
#include "game/ui/screens/MenuWindow.h"
#include "game/ui/trophy_road/TrophyRoadView.h"
#include "game/ui/tutorial/TutorialService.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

constexpr int kHeroUnlockTutorialLevel = 2;

} // namespace

void HomeWindow::Describe(Fields<HomeWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("homeButtons", &HomeWindow::_homeButtons).NotEmpty();
    fields.Add("windowSelector", &HomeWindow::windowSelector).Optional();
    fields.Add("heroUnlockTutorial", &HomeWindow::heroUnlockTutorial);
}

void HomeWindow::OnWindowOpened() {
    for (const Ref<HomeScreenButtonBase>& button : _homeButtons) {
        button->OnSelected.Add(this, &HomeWindow::OnButtonSelected);
        // The default tab creates its page here, so the steps after the loop find it open: the row
        // comes to the front of it, and the tutorial can reach the menu window.
        button->UpdateState(button->IsDefault());
    }
    BringToFront();
    TryStartTutorials();
}

void HomeWindow::OnDestroy() {
    for (const Ref<HomeScreenButtonBase>& button : _homeButtons) {
        button->UpdateState(false);
    }
}

void HomeWindow::OnButtonSelected(HomeScreenButtonBase& selected) {
    for (const Ref<HomeScreenButtonBase>& button : _homeButtons) {
        // Compares addresses, so exactly the clicked tab gets true. Clicking the selected tab
        // again reopens nothing, as its state doesn't change.
        button->UpdateState(&*button == &selected);
    }
    BringToFront();
}

void HomeWindow::TryStartTutorials() {
    if (Service::Level().CurrentLevelNo() != kHeroUnlockTutorialLevel ||
        Service::Tutorial().WasTutorialCompleted(*heroUnlockTutorial)) {
        return;
    }
    const HeroData* hero = Service::TrophyRoad().GetHeroRewardInOrder(1);
    if (hero == nullptr) {
        return;
    }
    // Pays back the step from level 1 to 2, which the lock below takes away. The level has to be
    // read before that.
    if (Service::Upgrades().GetUpgradeLevel(*hero) == 2) {
        Service::Wallet().Add(CurrencyType::Coins, hero->GetUpgradeCost(1));
    }
    Service::Upgrades().LockHeroBackForTutorial(*hero);
    Service::TrophyRoad().UnclaimFirstHeroReward();
    // Rebuilds the road after the unclaiming, so that it shows the reward as open again before the
    // tutorial starts.
    Service::UI().TryGetWindow<MenuWindow>()->GetTrophyRoadView().SetupElements();
    Service::Tutorial().StartTutorial(*heroUnlockTutorial);
}

} // namespace game
