/*
 * Declares the window that lists a chest's results and the view that shows one of them. The window
 * gets a list that owns the results, reads it during `Setup` and keeps no pointer into it. The
 * results may therefore be destroyed as soon as `Setup` returns.
 */
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/lootboxes/LootboxRewards.h"
#include "game/ui/windows/Window.h"

namespace game {

using LootboxRewardResults = std::vector<std::unique_ptr<LootboxRewardResult>>;

class LootboxRewardResultView final : public engine::Component {
public:
    static void Describe(engine::Fields<LootboxRewardResultView>& fields);

    /// Does nothing for anything but a currency.
    void Setup(const LootboxRewardResult* result);

private:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> amountText;
};

/// Shows what was in a chest.
class LootboxRewardResultsWindow final : public Window {
public:
    static void Describe(engine::Fields<LootboxRewardResultsWindow>& fields);

    void Setup(const LootboxRewardResults& rewardResults, const engine::Sprite* chestSprite);

private:
    engine::Ref<engine::Transform> rewardsContainer;
    engine::Template<LootboxRewardResultView> rewardResultViewPrefab;
    engine::Ref<engine::Image> chestIcon;

    // In the order of the results, with one view even for a result that is null.
    std::vector<engine::Ref<LootboxRewardResultView>> _rewardViews;
};

} // namespace game
