#pragma once

#include "game/ui/windows/Window.h"

namespace engine {
class RectTransform;
}

namespace game {

class CurrencyView;
enum class CurrencyType;

/// The counters of coins and gems, over every page of the lobby.
class ResourcesWindow final : public Window {
public:
    static void Describe(engine::Fields<ResourcesWindow>& fields);

    // Both are empty for a currency that has no counter.
    engine::Ref<engine::RectTransform> GetFlyingCurrencyTarget(CurrencyType currencyType) const;
    engine::Ref<CurrencyView> GetCurrencyIndicator(CurrencyType currencyType) const;

private:
    engine::Ref<CurrencyView> _coinsIndicator;
    engine::Ref<CurrencyView> _gemsIndicator;
};

} // namespace game
