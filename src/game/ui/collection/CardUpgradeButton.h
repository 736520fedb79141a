#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/progression/currencies/CurrencyType.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

/// A button with a price, which can be pressed while the wallet can pay it.
class CardUpgradeButton final : public engine::Component {
public:
    static void Describe(engine::Fields<CardUpgradeButton>& fields);

    void Setup(CurrencyType currencyType, int cost);

    engine::Callback<> OnClick;

private:
    void OnCreate() override;
    void UpdateView();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> costText;

    int _cost = 0;
    CurrencyType _currencyType = CurrencyType::Coins;
};

} // namespace game
