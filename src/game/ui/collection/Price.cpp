/*
 * Turns an amount in some currency into label text and checks it against the wallet.
 */
#include "game/ui/collection/Price.h"

#include "engine/ui/Text.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletConfig.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/upgrades/HeroData.h"

using namespace engine;

namespace game {

// Returns a reference to the config's own string, so nothing is copied.
const std::string& SpriteTagOf(CurrencyType currency) {
    return ConfigsData::Wallet()->GetCurrencyData(currency)->TextSpriteId;
}

bool Price::IsAffordable() const {
    return Service::Wallet().CanSpend(currency, amount);
}

std::string Price::ToText() const {
    return SpriteTagOf(currency) + std::to_string(amount);
}

// The colour is decided at the moment of the call, so a label must be shown again after the
// balance changes.
void Price::ShowOn(Text& label) const {
    label.SetText(ToText());
    label.SetColor(IsAffordable() ? kWhite : kRed);
}

Price UnlockPriceOf(const HeroData& hero) {
    // Zero coins means no coin price. With 500 coins and 20 gems set, the result is 500 coins;
    // with 0 and 20 it is 20 gems.
    return hero.UnlockByCoinsPrice != 0 ? Price{CurrencyType::Coins, hero.UnlockByCoinsPrice}
                                        : Price{CurrencyType::Gems, hero.UnlockByGemsPrice};
}

} // namespace game
