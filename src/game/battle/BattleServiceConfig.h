#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace game {

/// How an orb of experience bursts from a creep and flies into the bar. A range is its least and its greatest value.
class BattleServiceConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<BattleServiceConfig>& fields);

    float XPAnimationFlyDuration = 1.0f;
    engine::Vec2 XPAnimationRadiusRange{2.0f, 3.0f};
    engine::Vec2 XPAnimationInitialYPositionRange{0.5f, 2.0f};
    engine::Vec2 XPAnimationJumpPowerRange{0.25f, 0.75f};
    engine::Vec2 XPAnimationJumpDurationRange{0.25f, 0.5f};
    engine::Vec2 XPAnimationAfterJumpDelayRange{0.25f, 0.5f};
};

} // namespace game
