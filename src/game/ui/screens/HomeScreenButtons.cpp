/*
 * Turns a click on a lobby tab into a request, and a change of selection into an opened or closed
 * window. An unlocked tab raises OnSelected and changes nothing itself; the listener answers by
 * calling UpdateState along the row, which switches the state objects and runs the subclass's
 * select or deselect action. The hero tab also follows the wallet and the upgrade levels to keep
 * its arrow current.
 */
#include "game/ui/screens/HomeScreenButtons.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/UpgradesConfig.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/collection/HeroWindow.h"
#include "game/ui/screens/MenuWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {

void HomeScreenButtonBase::Describe(Fields<HomeScreenButtonBase>& fields) {
    fields.Add("button", &HomeScreenButtonBase::_button);
    fields.Add("isDefault", &HomeScreenButtonBase::_isDefault);
    fields.Add("lockedState", &HomeScreenButtonBase::_lockedState);
    fields.Add("selectedState", &HomeScreenButtonBase::_selectedState);
    fields.Add("deSelectedState", &HomeScreenButtonBase::_deSelectedState);
}

void HomeScreenButtonBase::OnCreate() {
    _button->Clicked.Add(this, &HomeScreenButtonBase::OnClick);
}

void HomeScreenButtonBase::OnClick() {
    if (IsUnlocked()) {
        OnSelected.Raise(*this);
    }
}

void HomeScreenButtonBase::UpdateState(bool isSelected) {
    const bool isUnlocked = IsUnlocked();
    _lockedState->SetActive(!isUnlocked);
    _deSelectedState->SetActive(isUnlocked && !isSelected);
    _selectedState->SetActive(isUnlocked && isSelected);
    // A locked tab leaves before the exchange, so its remembered selection stays as it was.
    // Otherwise the exchange stores the new value and yields the old one: on a fresh tab
    // UpdateState(false) compares false with false and stops, while UpdateState(true) goes on to
    // the select action.
    if (!isUnlocked || std::exchange(_isSelected, isSelected) == isSelected) {
        return;
    }
    if (isSelected) {
        OnSelectAction();
    } else {
        OnDeSelectAction();
    }
}

void MenuHomeButton::OnSelectAction() {
    Service::UI().CreateWindow<MenuWindow>();
}

void MenuHomeButton::OnDeSelectAction() {
    Service::UI().TryClose<MenuWindow>();
}

void HeroMenuButton::Describe(Fields<HeroMenuButton>& fields) {
    fields.Inherit<HomeScreenButtonBase>();
    fields.Add("arrowIndicator", &HeroMenuButton::arrowIndicator);
}

void HeroMenuButton::OnCreate() {
    HomeScreenButtonBase::OnCreate();
    Service::Wallet().OnChanged.Add(this, &HeroMenuButton::OnWalletChanged);
    // An upgrade is paid before the level rises, so the wallet's change alone would be judged by the old price.
    Service::Upgrades().OnUpgradeLevelChanged.Add(this, [this](const UpgradeData&) { CanUpgrade(); });
    // The two events report later changes, so the arrow's first state is worked out here.
    CanUpgrade();
}

void HeroMenuButton::CanUpgrade() {
    arrowIndicator->SetActive(std::ranges::any_of(ConfigsData::Upgrades()->HeroDatas(), [](const HeroData* hero) {
        const int level = Service::Upgrades().GetUpgradeLevel(*hero);
        // A hero at level 0 can't light the arrow, however full the wallet is.
        return level > 0 && hero->CanUpgradeToNextLevel(level);
    }));
}

void HeroMenuButton::OnSelectAction() {
    Service::UI().CreateWindow<HeroWindow>();
}

void HeroMenuButton::OnDeSelectAction() {
    Service::UI().TryClose<HeroWindow>();
}

void TestHomeButton::OnSelectAction() {
    Log().Info("Test button selected: {}", Object().Name());
}

void TestHomeButton::OnDeSelectAction() {
    Log().Info("Test button deselected: {}", Object().Name());
}

} // namespace game
