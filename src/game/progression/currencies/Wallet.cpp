/*
 * Saves the currency map under one key and fills it in two ways: with the configured starting
 * amounts, or by completing a map that lacks currencies.
 */
#include "game/progression/currencies/Wallet.h"

#include "engine/core/EnumNames.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletConfig.h"

using namespace engine;

namespace game {

std::vector<Saveable> Wallet::SaveableProperties() {
    return {Saveable("Resources", _currencies).Initializable().Validatable()};
}

void Wallet::FillInitializableProperty(const Saveable& /*property*/) {
    for (const auto& currency : EnumEntries<CurrencyType>()) {
        _currencies[currency.value] = ConfigsData::Wallet()->GetCurrencyData(currency.value)->InitialValue;
    }
}

void Wallet::ValidateProperty(const Saveable& /*property*/) {
    for (const auto& currency : EnumEntries<CurrencyType>()) {
        // Only gaps are filled: with Coins at 250 and no Gems, Coins stay at 250 and Gems become
        // 0.
        _currencies.TryAdd(currency.value, 0);
    }
}

} // namespace game
