#pragma once

#include <string>

#include "game/progression/currencies/CurrencyType.h"

namespace engine {
class Text;
}

namespace game {

class HeroData;

/// The inline sprite of a currency.
const std::string& SpriteTagOf(CurrencyType currency);

struct Price {
    CurrencyType currency = CurrencyType::Coins;
    int amount = 0;

    bool IsAffordable() const;

    /// The currency's sprite and the number.
    std::string ToText() const;

    /// In white if the wallet can pay it, and in red if not.
    void ShowOn(engine::Text& label) const;
};

/// In coins, or in gems for a hero who has no price in coins.
Price UnlockPriceOf(const HeroData& hero);

} // namespace game
