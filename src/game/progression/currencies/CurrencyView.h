#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/currencies/CurrencyType.h"

namespace game {

/// Shows how much of one currency the player has.
class CurrencyView final : public engine::Component {
public:
    static void Describe(engine::Fields<CurrencyView>& fields);

    /// Where flying pieces of this currency land.
    engine::Ref<engine::RectTransform> FlyingCurrencyTarget() const { return flyingCurrencyTarget; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnChanged(CurrencyType type, int total);

    CurrencyType _currencyType = CurrencyType::Coins;
    std::string _amountFormat = "{0}";
    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::RectTransform> flyingCurrencyTarget;
};

} // namespace game
