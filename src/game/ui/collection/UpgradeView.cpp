/*
 * Init binds a row to one upgrade, and from then on the row redraws as a whole when that upgrade's
 * level or the currency of its price changes. A click only asks UpgradesService for the upgrade;
 * the row is redrawn through the events. The list creates its rows once and leaves them to follow
 * those events themselves.
 */
#include "game/ui/collection/UpgradeView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/tools/DestroyExtension.h"
#include "game/frame/tools/TransformExtension.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/upgrades/UpgradeData.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/collection/Price.h"
#include "game/ui/collection/StatViews.h"

using namespace engine;

namespace game {

void UpgradeView::Describe(Fields<UpgradeView>& fields) {
    fields.Add("button", &UpgradeView::_button);
    fields.Add("statViewPrefab", &UpgradeView::statViewPrefab);
    fields.Add("statsParent", &UpgradeView::statsParent);
    fields.Add("upgradeArrow", &UpgradeView::upgradeArrow);
    fields.Add("upgradeNameText", &UpgradeView::_upgradeNameText);
    fields.Add("levelText", &UpgradeView::_levelText);
    fields.Add("priceText", &UpgradeView::_priceText);
    fields.Add("levelFormat", &UpgradeView::_levelFormat);
    fields.Add("iconImage", &UpgradeView::_iconImage);
    fields.Add("enableIfActiveObjects", &UpgradeView::_enableIfActiveObjects);
    fields.Add("disableIfActiveObjects", &UpgradeView::_disableIfActiveObjects);
}

void UpgradeView::OnCreate() {
    // `_upgradeData` is read at the click, not captured here, so a row given other data by a later
    // Init upgrades the right thing.
    _button->Clicked.Add(this, [this] { Service::Upgrades().TryUpgrade(_upgradeData); });
    Service::Upgrades().OnUpgradeLevelChanged.Add(this, [this](const UpgradeData& changed) {
        // Compares addresses, not contents, so the event must carry the same object that Init was
        // given. Before Init the pointer is null and matches nothing.
        if (&changed == _upgradeData) {
            UpdateView();
        }
    });
    Service::Wallet().OnChanged.Add(this, [this](CurrencyType currency, int) {
        if (_upgradeData != nullptr && currency == _upgradeData->PriceType()) {
            UpdateView();
        }
    });
}

void UpgradeView::Init(const UpgradeData& upgradeData) {
    _upgradeData = &upgradeData;
    UpdateView();
}

// Reads `_upgradeData` without a null test, so Init must come first.
void UpgradeView::UpdateView() {
    const UpgradesService& upgrades = Service::Upgrades();
    const int price = upgrades.GetUpgradeCost(*_upgradeData);
    _upgradeNameText->SetText(_upgradeData->DisplayedName);
    // The format is a field and not a constant, hence fmt::runtime: "Lv {0}" with level 3 gives
    // "Lv 3". The label takes the UI level, while the stats below take GetUpgradeLevel.
    _levelText->SetText(fmt::format(fmt::runtime(_levelFormat), upgrades.GetUIUpgradeLevel(_upgradeData)));
    _priceText->SetText(price == UpgradeData::kNoPrice
                            ? std::string(UpgradeData::kMaxLevelText)
                            : fmt::format("{}{}", price, SpriteTagOf(_upgradeData->PriceType())));
    _iconImage->SetSprite(_upgradeData->Icon());
    ListStats(*_upgradeData, upgrades.GetUpgradeLevel(*_upgradeData), statViewPrefab, *statsParent);

    const bool canUpgrade = upgrades.CanUpgrade(_upgradeData);
    _button->SetInteractable(canUpgrade);
    // One flag drives both lists in opposite ways, so an object belongs in one of them at most.
    SetAllActive(_enableIfActiveObjects, canUpgrade);
    SetAllActive(_disableIfActiveObjects, !canUpgrade);
    upgradeArrow->Object().SetActive(canUpgrade);
}

void UpgradesList::Describe(Fields<UpgradesList>& fields) {
    fields.Add("upgradeViewPrefab", &UpgradesList::upgradeViewPrefab);
    fields.Add("upgradeDatas", &UpgradesList::upgradeDatas);
}

void UpgradesList::OnFirstRun() {
    // Children already under the object go first, so that only the new rows remain, in the order
    // of `upgradeDatas`.
    DestroyImmediateAllChildren(GetTransform());
    for (const UpgradeData* upgradeData : upgradeDatas) {
        Instantiate(upgradeViewPrefab, GetTransform())->Init(*upgradeData);
    }
}

} // namespace game
