/*
 * Describes the wallet's tuning data and answers lookups in it. Both lookups scan their rows in
 * order and take the first that fits, so the order matters where rows overlap. The check
 * registered in Describe uses the same currency lookup as the game does.
 */
#include "game/progression/currencies/WalletConfig.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "game/ui/screens/FlyingCurrencyObject.h"

using namespace engine;

namespace game {

void CurrencyData::Describe(Fields<CurrencyData>& fields) {
    fields.Add("currencyType", &CurrencyData::currencyType).Required();
    fields.Add("InitialValue", &CurrencyData::InitialValue).AtLeast(0);
    fields.Add("Icon", &CurrencyData::Icon);
    fields.Add("TextSpriteId", &CurrencyData::TextSpriteId);
    fields.Add("FlyingPrefab", &CurrencyData::FlyingPrefab).Optional();
}

void FlyingAmountData::Describe(Fields<FlyingAmountData>& fields) {
    fields.Add("Range", &FlyingAmountData::Range).Required();
    fields.Add("Divisor", &FlyingAmountData::Divisor).Above(0.0f);
}

void WalletConfig::Describe(Fields<WalletConfig>& fields) {
    fields.Add("currencyData", &WalletConfig::currencyData);
    fields.Add("RatioData", &WalletConfig::RatioData);
    fields.Check(&WalletConfig::FindMissingCurrency);
}

const CurrencyData* WalletConfig::GetCurrencyData(CurrencyType type) const {
    const auto found = std::ranges::find(currencyData, type, &CurrencyData::currencyType);
    // Points into the config's own vector, so it is valid only as long as the config and its rows
    // are.
    return found != currencyData.end() ? &*found : nullptr;
}

int WalletConfig::GetFlyingCurrencyAmount(int amount) const {
    for (const FlyingAmountData& ratio : RatioData) {
        // The upper end is excluded so that ranges can adjoin: with 0 to 10 and 10 to 100, an
        // amount of 10 falls into the second only.
        if (ratio.Range.x <= amount && amount < ratio.Range.y) {
            // With a divisor of 10, 25 gives 2.5 and thus 2 pieces, while 35 gives 3.5 and thus 4.
            return RoundHalfToEven(static_cast<float>(amount) / ratio.Divisor);
        }
    }
    // Outside all ranges, one piece flies per unit.
    return amount;
}

// Names the first currency without a row; an empty text means that none is missing.
std::string WalletConfig::FindMissingCurrency() const {
    for (const auto& [currency, name] : EnumEntries<CurrencyType>()) {
        if (GetCurrencyData(currency) == nullptr) {
            return fmt::format("currencyData has no row for {}", name);
        }
    }
    return {};
}

} // namespace game
