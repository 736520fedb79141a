/*
 * Ties the tuning values of the experience orbs to the names under which the asset's data gives
 * them.
 */
#include "game/battle/BattleServiceConfig.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void BattleServiceConfig::Describe(Fields<BattleServiceConfig>& fields) {
    // `BattleService::CollectXP` uses this as the length of a tween, so a negative value is
    // refused.
    fields.Add("XPAnimationFlyDuration", &BattleServiceConfig::XPAnimationFlyDuration).AtLeast(0.0f);
    fields.Add("XPAnimationRadiusRange", &BattleServiceConfig::XPAnimationRadiusRange);
    fields.Add("XPAnimationInitialYPositionRange", &BattleServiceConfig::XPAnimationInitialYPositionRange);
    fields.Add("XPAnimationJumpPowerRange", &BattleServiceConfig::XPAnimationJumpPowerRange);
    fields.Add("XPAnimationJumpDurationRange", &BattleServiceConfig::XPAnimationJumpDurationRange);
    fields.Add("XPAnimationAfterJumpDelayRange", &BattleServiceConfig::XPAnimationAfterJumpDelayRange);
}

} // namespace game
