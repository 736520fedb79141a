#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "game/progression/currencies/CurrencyType.h"

namespace engine {
class Sprite;
}

namespace game {

class FlyingCurrencyObject;

struct CurrencyData {
    static void Describe(engine::Fields<CurrencyData>& fields);

    CurrencyType currencyType = CurrencyType::Coins;
    int InitialValue = 0;
    const engine::Sprite* Icon = nullptr;
    std::string TextSpriteId; ///< The tag that puts the icon into a text.
    engine::Template<FlyingCurrencyObject> FlyingPrefab;
};

struct FlyingAmountData {
    static void Describe(engine::Fields<FlyingAmountData>& fields);

    engine::Vec2Int Range{0}; ///< From x up to, but not including, y.
    float Divisor = 1.0f;
};

class WalletConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<WalletConfig>& fields);

    /// Every currency has a row, so it is null only for a value that is no currency.
    const CurrencyData* GetCurrencyData(CurrencyType type) const;

    /// How many pieces fly for an amount.
    int GetFlyingCurrencyAmount(int amount) const;

private:
    std::string FindMissingCurrency() const;

    std::vector<CurrencyData> currencyData;
    std::vector<FlyingAmountData> RatioData;
};

} // namespace game
