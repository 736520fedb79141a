/*
 * Takes the level's reward once, on creation, and uses that stored amount for the payment, the
 * label and the later count-up.
 */
#include "game/ui/screens/LevelCompletedRewards.h"

#include "engine/assets/Fields.h"
#include "engine/tween/ViewTweens.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleService.h"
#include "game/progression/currencies/WalletService.h"

using namespace engine;

namespace game {
namespace {

constexpr float kCountTime = 0.5f;

} // namespace

void LevelCompletedRewards::Describe(Fields<LevelCompletedRewards>& fields) {
    fields.Add("coinsLabel", &LevelCompletedRewards::_coinsLabel);
    fields.Add("gemsLabel", &LevelCompletedRewards::_gemsLabel).Optional();
}

void LevelCompletedRewards::MultiplyRewards(float multiplier) {
    // Halves go to the even neighbour: 25 coins times 2.5 make 62.5, which shows as 62.
    const int multiplied = RoundHalfToEven(static_cast<float>(_coinsEarned) * multiplier);
    _coinsCounterTween.Kill();
    // Starts from the earned amount and not from what the label shows, so a second call doesn't
    // multiply the first one's result.
    _coinsCounterTween = TweenCounter(_coinsLabel, _coinsEarned, multiplied, kCountTime).SetOwner(this);
}

void LevelCompletedRewards::OnCreate() {
    _coinsEarned = Service::Battle().GetLevelEndReward();
    _coinsLabel->SetText(std::to_string(_coinsEarned));
    Service::Wallet().Add(CurrencyType::Coins, _coinsEarned);
}

} // namespace game
