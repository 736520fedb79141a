/*
 * Keeps a text in step with one currency of the wallet. The icon and the subscription are set up
 * on creation, enabling fills in the current amount, and wallet events refresh it afterwards.
 */
#include "game/progression/currencies/CurrencyView.h"

#include "engine/assets/Fields.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletConfig.h"
#include "game/progression/currencies/WalletService.h"

using namespace engine;

namespace game {

void CurrencyView::Describe(Fields<CurrencyView>& fields) {
    fields.Add("currencyType", &CurrencyView::_currencyType);
    fields.Add("amountFormat", &CurrencyView::_amountFormat);
    fields.Add("amountText", &CurrencyView::_amountText);
    fields.Add("iconImage", &CurrencyView::_iconImage);
    fields.Add("flyingCurrencyTarget", &CurrencyView::flyingCurrencyTarget).Optional();
}

void CurrencyView::OnCreate() {
    // Relies on WalletConfig having a row for each currency; the result is not tested for null.
    _iconImage->SetSprite(ConfigsData::Wallet()->GetCurrencyData(_currencyType)->Icon);
    Service::Wallet().OnChanged.Add(this, &CurrencyView::OnChanged);
}

void CurrencyView::OnEnable() {
    // The event reports only changes, so the starting amount has to be fetched.
    OnChanged(_currencyType, Service::Wallet().GetAmountOf(_currencyType));
}

void CurrencyView::OnChanged(CurrencyType type, int total) {
    if (type == _currencyType) {
        // The format comes from data, hence fmt::runtime: "x{0}" with 250 shows "x250", and a
        // malformed format throws.
        _amountText->SetText(fmt::format(fmt::runtime(_amountFormat), total));
    }
}

} // namespace game
