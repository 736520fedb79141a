#pragma once

#include <vector>

#include "game/ui/screens/CurrencyFlight.h"
#include "game/ui/windows/Window.h"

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

    void StartAnimation(CurrencyFlight flight);

    engine::Event<> OnAnimationFinished;

    /// Nothing raises it.
    engine::Event<> OnSequenceFinished;

private:
    engine::Ref<engine::RectTransform> FindTarget() const;
    void Launch(int index);
    void OnArrived(engine::Ref<FlyingCurrencyObject> icon, int index);
    void Finish();

    std::vector<FlyingCurrencyData> targetOverrides;
    float _prefabPositionDeviation = 0.0f;
    float _totalFlyTime = 0.0f;

    CurrencyFlight _flight;
    engine::Ref<engine::RectTransform> _target;
    int _amountToAnimate = 0;
};

} // namespace game
