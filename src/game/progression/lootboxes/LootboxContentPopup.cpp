/*
 * Shows the chest in one slot and acts on the player's choice about it. `Setup` fills in the name,
 * icon, contents and buttons once, and `ShowCountdown` then refreshes the time left and the gem
 * price on each frame. One button starts the wait through the lootbox service; the other pays gems
 * and completes the slot. The price shown, the test of whether it can be paid and the charge
 * itself all come from `SkipPrice`, so they follow one formula.
 */
#include "game/progression/lootboxes/LootboxContentPopup.h"

#include "engine/assets/Fields.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/tools/DataExtension.h"
#include "game/progression/currencies/WalletConfig.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/lootboxes/LootboxesService.h"

using namespace engine;

namespace game {

void LootboxCardsCountView::Describe(Fields<LootboxCardsCountView>& fields) {
    fields.Add("cardsCountText", &LootboxCardsCountView::cardsCountText);
}

void LootboxCardsCountView::Setup(int cardsCount) {
    cardsCountText->SetText(fmt::format("Max {}x", cardsCount));
}

void LootboxCoinsRewardView::Describe(Fields<LootboxCoinsRewardView>& fields) {
    fields.Add("coinsCountText", &LootboxCoinsRewardView::coinsCountText);
}

void LootboxCoinsRewardView::Setup(Vec2Int coinsRange) {
    coinsCountText->SetText(fmt::format("{0} - {1}", coinsRange.x, coinsRange.y));
}

void LootboxContentPopup::Describe(Fields<LootboxContentPopup>& fields) {
    fields.Inherit<Window>();
    fields.Add("lootboxNameText", &LootboxContentPopup::lootboxNameText);
    fields.Add("unlockDurationText", &LootboxContentPopup::unlockDurationText);
    fields.Add("completeWithGemsCostText", &LootboxContentPopup::completeWithGemsCostText);
    fields.Add("lootboxIconImage", &LootboxContentPopup::lootboxIconImage);
    fields.Add("startUnlockingButton", &LootboxContentPopup::startUnlockingButton);
    fields.Add("completeWithGemsButton", &LootboxContentPopup::completeWithGemsButton);
    fields.Add("cardsCountView", &LootboxContentPopup::cardsCountView);
    fields.Add("coinsRewardView", &LootboxContentPopup::coinsRewardView);
}

// The handlers are added here and not in `Setup`, so giving the popup another slot does not add
// them twice.
void LootboxContentPopup::OnCreate() {
    Window::OnCreate();
    startUnlockingButton->Clicked.Add(this, &LootboxContentPopup::StartUnlocking);
    completeWithGemsButton->Clicked.Add(this, &LootboxContentPopup::CompleteWithGems);
}

void LootboxContentPopup::Setup(LootboxSlot& slot) {
    // Must come before the buttons are set, because `SkipPrice` reads the stored slot.
    _lootboxSlot = slot;
    const LootboxConfig& chest = *slot.Config();
    lootboxNameText->SetText(chest.UIName);
    // The full duration is what a chest shows before its wait begins. Once an unlock time is set,
    // the `ShowCountdown` below replaces it with the time left.
    unlockDurationText->SetText(FormatReadyToOpenTime(chest.UnlockDurationInSeconds));
    lootboxIconImage->SetSprite(chest.Icon);
    startUnlockingButton->Object().SetActive(!Service::Lootboxes().UnlockInProgress() && !slot.IsCompleted());
    completeWithGemsButton->Object().SetActive(slot.IsUnlocking());
    // Judged by the gems held at this moment. The click goes through `TrySpend`, whose answer is
    // the one that counts.
    completeWithGemsButton->SetInteractable(Service::Wallet().CanSpend(CurrencyType::Gems, SkipPrice()));
    cardsCountView->Setup(chest.MaxPossibleCardsCount());
    // A chest without coins has no range to show, so its view is hidden and not set up.
    coinsRewardView->Object().SetActive(chest.CoinsReward.has_value());
    if (chest.CoinsReward) {
        coinsRewardView->Setup(chest.CoinsReward->AmountRange);
    }
    ShowCountdown();
}

// Worked out afresh on each call, so it falls as the wait runs down: at 60 seconds a gem, 150
// seconds left cost 3 gems and 120 cost 2.
int LootboxContentPopup::SkipPrice() const {
    return ConfigsData::LootboxesServiceConfig()->GetSkipSecondsCost(_lootboxSlot->SecondsLeft());
}

// Leaves both texts alone while the slot has no unlock time.
void LootboxContentPopup::ShowCountdown() {
    // A completed chest counts too, or the last price shown could be higher than the one that is charged.
    if (_lootboxSlot && _lootboxSlot->UnlockTime().IsSet()) {
        const std::string& gem = ConfigsData::Wallet()->GetCurrencyData(CurrencyType::Gems)->TextSpriteId;
        unlockDurationText->SetText(FormatReadyToOpenTime(_lootboxSlot->SecondsLeft()));
        completeWithGemsCostText->SetText(fmt::format("{} {}", gem, SkipPrice()));
    }
}

void LootboxContentPopup::StartUnlocking() {
    // Asked again at the click, as another chest may have begun to unlock since `Setup` chose the
    // buttons. The popup closes either way.
    if (!Service::Lootboxes().UnlockInProgress()) {
        Service::Lootboxes().StartUnlockSlot(*_lootboxSlot);
    }
    Close();
}

void LootboxContentPopup::CompleteWithGems() {
    // The slot is tested first, so `&&` stops before any gems are spent when it is not occupied.
    // If the payment is refused, the popup stays open.
    if (_lootboxSlot->IsOccupied() && Service::Wallet().TrySpend(CurrencyType::Gems, SkipPrice())) {
        _lootboxSlot->ForceComplete();
        Close();
    }
}

} // namespace game
