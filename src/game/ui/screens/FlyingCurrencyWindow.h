#pragma once

#include <vector>

#include "game/ui/screens/CurrencyFlight.h"
#include "game/ui/windows/Window.h"

namespace engine {
class Canvas;
}

namespace game {

class FlyingCurrencyObject;

/// A currency that the window can fly, with or without a target of its own.
struct FlyingCurrencyData {
    static void Describe(engine::Fields<FlyingCurrencyData>& fields);

    game::CurrencyType CurrencyType{};
    engine::Ref<engine::RectTransform> FlightTarget;
};

/// Runs one `CurrencyFlight`. It closes when the last icon arrives, or at once if there is nothing to fly.
class FlyingCurrencyWindow final : public Window {
public:
    static void Describe(engine::Fields<FlyingCurrencyWindow>& fields);

    void StartAnimation(const CurrencyFlight& flight);

    engine::Event<> OnAnimationFinished;

    /// Nothing raises it.
    engine::Event<> OnSequenceFinished;

private:
    engine::Ref<engine::RectTransform> FindTarget(const CurrencyFlight& flight) const;
    FlyingCurrencyObject& Launch(const CurrencyFlight& flight, engine::Ref<engine::RectTransform> target, float delay);
    void Finish();

    std::vector<FlyingCurrencyData> targetOverrides;
    float _prefabPositionDeviation = 0.0f;
    float _totalFlyTime = 0.0f;
    float _startFlyDelay = 0.2f; ///< Nothing reads it.

    engine::Ref<engine::Canvas> _canvas;
    int _amount = 0; ///< Nothing reads it.
    int _amountToAnimate = 0;
};

} // namespace game
