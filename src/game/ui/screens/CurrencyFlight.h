#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

enum class CurrencyType;

/// A burst of icons that fly to a currency's counter. It is only a show: the caller changes the wallet.
struct CurrencyFlight {
    static constexpr float kUsualFlyTime = -1.0f;

    CurrencyType currencyType{};

    /// On the screen.
    engine::Vec3 startPosition{0.0f};

    /// `WalletConfig` turns it into a number of icons.
    int amount = 0;

    /// Divides the spread of the start points; 0 counts as 1.
    float spreadScale = 1.0f;

    /// For each icon.
    engine::Callback<> onObjectFlyComplete{};
    float punchScalePower = 0.0f;
    engine::Ref<engine::RectTransform> targetOverride{};

    /// The time over which the icons appear.
    float totalFlyTime = kUsualFlyTime;

    /// How long each hovers before it flies.
    float flyDelay = 0.0f;
};

} // namespace game
