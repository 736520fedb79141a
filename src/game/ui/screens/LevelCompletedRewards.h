#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace game {

/// Pays the level's coins the moment it is created, and shows how many they were.
class LevelCompletedRewards final : public engine::Component {
public:
    static void Describe(engine::Fields<LevelCompletedRewards>& fields);

    /// Only counts the label up: the wallet stays as it is.
    void MultiplyRewards(float multiplier);

private:
    void OnCreate() override;

    engine::Ref<engine::Text> _coinsLabel;

    int _coinsEarned = 0;
    engine::Tween _coinsCounterTween;

    // Nothing reads these three: a level pays no gems.
    engine::Ref<engine::Text> _gemsLabel;
    [[maybe_unused]] int _gemsEarned = 100;
    engine::Tween _gemsCounterTween;
};

} // namespace game
