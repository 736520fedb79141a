/*
 * Shows a price on a button and lets the button be pressed only while that price is affordable.
 * `Setup` and each wallet change lead to the same refresh, which works from the stored currency
 * and cost.
 */
#include "game/ui/collection/CardUpgradeButton.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/currencies/WalletService.h"
#include "game/ui/collection/Price.h"

using namespace engine;

namespace game {

void CardUpgradeButton::Describe(Fields<CardUpgradeButton>& fields) {
    fields.Add("button", &CardUpgradeButton::button);
    fields.Add("costText", &CardUpgradeButton::costText);
}

void CardUpgradeButton::OnCreate() {
    // The lambda reads `OnClick` at the time of the click, so a handler assigned after creation is
    // still called.
    button->Clicked.Add(this, [this] { OnClick(); });
    Service::Wallet().OnChanged.Add(this, [this](CurrencyType, int) { UpdateView(); });
}

void CardUpgradeButton::Setup(CurrencyType currencyType, int cost) {
    _currencyType = currencyType;
    _cost = cost;
    UpdateView();
}

void CardUpgradeButton::UpdateView() {
    const Price price{_currencyType, _cost};
    costText->SetText(price.ToText());
    button->SetInteractable(price.IsAffordable());
}

} // namespace game
