#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// The health of both castles, each beside its owner's picture.
class BattleProgressBar final : public engine::Component {
public:
    struct ProgressInfo {
        static void Describe(engine::Fields<ProgressInfo>& fields);

        /// It flashes by losing its tint, so its sprite must be white.
        engine::Ref<engine::Image> progressImage;
        engine::Ref<engine::Image> flashImage; ///< Nothing reads it.
        engine::Ref<engine::Image> iconImage;
    };

    static void Describe(engine::Fields<BattleProgressBar>& fields);

    /// Has either profile set up first if nobody has done so yet, as in a first battle.
    void SetPlayersIcon();

    /// Flashes that side's bar and shakes its picture.
    void UpdateHealthProgress(float value, bool isPlayer);

    /// Only moves the bar: the flash and the shake are the signs of a hit.
    void ShowHealing(float value, bool isPlayer);

    const ProgressInfo& PlayerHealthProgress() const { return playerHealthProgress; }
    const ProgressInfo& EnemyHealthProgress() const { return enemyHealthProgress; }

private:
    const ProgressInfo& SideOf(bool isPlayer) const { return isPlayer ? playerHealthProgress : enemyHealthProgress; }

    ProgressInfo playerHealthProgress;
    ProgressInfo enemyHealthProgress;
    float shakeScalePower = 0.25f;
    float shakePower = 0.25f;
    int shakeVibrato = 10;
    float flashDuration = 0.25f;
};

} // namespace game
