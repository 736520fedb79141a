/*
 * Shows a newly won hero and runs the follow-up when the window is closed. SetHeroData fills the
 * view and remembers the hero; Close then refreshes the menu's hero info and may start the deploy
 * tutorial, depending on which hero was remembered.
 */
#include "game/ui/collection/HeroUnlockWindow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/ui/screens/MenuCastleInfo.h"
#include "game/ui/screens/MenuWindow.h"
#include "game/ui/tutorial/TutorialDataConfig.h"
#include "game/ui/tutorial/TutorialService.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {

void HeroUnlockWindow::Describe(Fields<HeroUnlockWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("heroNameText", &HeroUnlockWindow::heroNameText);
    fields.Add("descriptionText", &HeroUnlockWindow::descriptionText);
    fields.Add("heroImage", &HeroUnlockWindow::heroImage);
    fields.Add("heroSkillImage", &HeroUnlockWindow::heroSkillImage);
    fields.Add("claimButton", &HeroUnlockWindow::claimButton);
    fields.Add("deployHeroTutorial", &HeroUnlockWindow::deployHeroTutorial);
}

void HeroUnlockWindow::OnCreate() {
    Window::OnCreate();
    // Claiming is simply closing, so the follow-up steps live in Close and not in a handler of the
    // button.
    claimButton->Clicked.Add(this, &HeroUnlockWindow::Close);
}

void HeroUnlockWindow::SetHeroData(const HeroData& heroData) {
    _heroData = &heroData;
    heroNameText->SetText(heroData.DisplayedName);
    descriptionText->SetText(heroData.Description);
    heroImage->SetSprite(heroData.HeroFullImage);
    heroSkillImage->SetSprite(heroData.WeaponIcon);
}

void HeroUnlockWindow::Close() {
    // The menu may not be there, in which case there is nothing to refresh.
    if (const Ref<MenuWindow> menu = Service::UI().TryGetWindow<MenuWindow>()) {
        menu->GetMenuCastleInfo().SetHeroInfo();
    }
    // The null test matters when no hero was set: a road without a third hero would otherwise
    // compare equal, null to null.
    if (_heroData != nullptr && _heroData == Service::TrophyRoad().GetHeroRewardInOrder(3)) {
        Service::Tutorial().StartTutorial(*deployHeroTutorial);
    }
    Window::Close();
}

} // namespace game
