/*
 * Maps a currency to its on-screen counter, and through that to the spot where flying currency
 * should land. Only coins and gems have counters.
 */
#include "game/ui/screens/ResourcesWindow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/currencies/CurrencyView.h"

using namespace engine;

namespace game {

void ResourcesWindow::Describe(Fields<ResourcesWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("coinsIndicator", &ResourcesWindow::_coinsIndicator).Optional();
    fields.Add("gemsIndicator", &ResourcesWindow::_gemsIndicator).Optional();
}

Ref<RectTransform> ResourcesWindow::GetFlyingCurrencyTarget(CurrencyType currencyType) const {
    const Ref<CurrencyView> indicator = GetCurrencyIndicator(currencyType);
    // A template may leave out either counter, so even coins or gems can give null here, and
    // callers have to check the result.
    return indicator ? indicator->FlyingCurrencyTarget() : nullptr;
}

Ref<CurrencyView> ResourcesWindow::GetCurrencyIndicator(CurrencyType currencyType) const {
    if (currencyType == CurrencyType::Coins) {
        return _coinsIndicator;
    }
    return currencyType == CurrencyType::Gems ? _gemsIndicator : nullptr;
}

} // namespace game
