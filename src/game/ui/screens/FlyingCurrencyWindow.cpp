/*
 * Runs the burst of icons that one `CurrencyFlight` describes. `StartAnimation` turns the amount
 * into a number of icons, `FindTarget` picks the counter they fly to, and `Launch` creates each
 * icon with its own delay and its own callback for the arrival. `Finish` ends the run, either at
 * once or when the icon launched last raises `finishedFlying`.
 */
#include "game/ui/screens/FlyingCurrencyWindow.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/tools/VectorExtensions.h"
#include "game/progression/currencies/WalletConfig.h"
#include "game/ui/screens/FlyingCurrencyObject.h"
#include "game/ui/screens/ResourcesWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

constexpr float kLandingRadius = 0.1f;
constexpr float kPunchTime = 0.1f;

void PunchCounter(Ref<RectTransform> counter, float power) {
    // Icons may land faster than a punch ends. Without stopping the old punch and restoring the
    // scale, the next one would start from a counter that is still swollen.
    KillTweens(counter);
    counter->SetLocalScale(Vec3(1.0f));
    PunchScale(counter, Vec3(power), kPunchTime);
}

} // namespace

void FlyingCurrencyData::Describe(Fields<FlyingCurrencyData>& fields) {
    fields.Add("CurrencyType", &FlyingCurrencyData::CurrencyType).Required();
    fields.Add("FlightTarget", &FlyingCurrencyData::FlightTarget).Optional();
}

void FlyingCurrencyWindow::Describe(Fields<FlyingCurrencyWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("targetOverrides", &FlyingCurrencyWindow::targetOverrides);
    fields.Add("prefabPositionDeviation", &FlyingCurrencyWindow::_prefabPositionDeviation).AtLeast(0.0f);
    fields.Add("totalFlyTime", &FlyingCurrencyWindow::_totalFlyTime).AtLeast(0.0f);
    fields.Add("startFlyDelay", &FlyingCurrencyWindow::_startFlyDelay).AtLeast(0.0f);
}

void FlyingCurrencyWindow::StartAnimation(const CurrencyFlight& flight) {
    // The marker for the usual time is negative, so 0 counts as a real time: then all icons start
    // together.
    if (flight.totalFlyTime != CurrencyFlight::kUsualFlyTime) {
        _totalFlyTime = flight.totalFlyTime;
    }
    const WalletConfig& wallet = *ConfigsData::Wallet();
    _canvas = Object().GetComponentInParent<Canvas>();
    _amount = flight.amount;
    _amountToAnimate = wallet.GetFlyingCurrencyAmount(flight.amount);

    const Ref<RectTransform> target = FindTarget(flight);
    // Without a target, an icon or a prefab there is nothing to show. `Finish` still raises the
    // event for those who wait for it, but `onObjectFlyComplete` is not called on this path. The
    // check on the number also protects the division below from 0.
    if (!target || _amountToAnimate <= 0 || !wallet.GetCurrencyData(flight.currencyType)->FlyingPrefab) {
        Finish();
        return;
    }
    // With a time of 1 and 5 icons the interval is 0.2, and the delays are 0, 0.2, 0.4, 0.6 and
    // 0.8.
    const float interval = _totalFlyTime / static_cast<float>(_amountToAnimate);
    for (int index = 0; index < _amountToAnimate; ++index) {
        FlyingCurrencyObject& icon = Launch(flight, target, interval * static_cast<float>(index));
        // Only one icon is listened to, so that `Finish` runs once and not for each arrival.
        if (index == _amountToAnimate - 1) {
            icon.finishedFlying.Add(this, &FlyingCurrencyWindow::Finish);
        }
    }
}

// A currency without an entry in `targetOverrides` has no target, even if the flight brings one.
// With an entry, the flight's own target comes first, then the entry's, and last the counter of
// the `ResourcesWindow`, if that window is found.
Ref<RectTransform> FlyingCurrencyWindow::FindTarget(const CurrencyFlight& flight) const {
    const auto entry = std::ranges::find(targetOverrides, flight.currencyType, &FlyingCurrencyData::CurrencyType);
    if (entry == targetOverrides.end()) {
        return {};
    }
    if (flight.targetOverride) {
        return flight.targetOverride;
    }
    if (entry->FlightTarget) {
        return entry->FlightTarget;
    }
    const Ref<ResourcesWindow> resources = Service::UI().TryGetWindow<ResourcesWindow>();
    return resources ? resources->GetFlyingCurrencyTarget(flight.currencyType) : nullptr;
}

FlyingCurrencyObject& FlyingCurrencyWindow::Launch(const CurrencyFlight& flight, Ref<RectTransform> target,
                                                   float delay) {
    const auto& prefab = ConfigsData::Wallet()->GetCurrencyData(flight.currencyType)->FlyingPrefab;
    const Ref<FlyingCurrencyObject> icon = Instantiate(prefab, target);
    const float pixels = _canvas->ScaleFactor();
    // A larger scale makes a tighter burst: a deviation of 100 and a scale of 2 give 50, which is
    // 75 pixels at a canvas factor of 1.5.
    const float spread = _prefabPositionDeviation / (flight.spreadScale != 0.0f ? flight.spreadScale : 1.0f);
    const Vec2 start = OffsetByRadiusRandomXY(flight.startPosition, spread * pixels);
    // The end point is fixed at launch, so an icon does not follow a counter that moves later.
    const Vec2 end = OffsetByRadiusRandomXY(target->Position(), kLandingRadius * pixels);

    // An icon with a long way to go may arrive after the window has gone.
    const auto arrive = [flight, target, icon] {
        // For that reason the lambda captures copies and not `this`. Keep members of the window
        // out of it.
        flight.onObjectFlyComplete();
        if (flight.punchScalePower > 0.0f) {
            PunchCounter(target, flight.punchScalePower);
        }
        icon->Object().Destroy();
    };
    icon->Play(start, end, delay, arrive, flight.flyDelay);
    return *icon;
}

void FlyingCurrencyWindow::Finish() {
    // Listeners are told before the window starts to close.
    OnAnimationFinished.Raise();
    Close();
}

} // namespace game
