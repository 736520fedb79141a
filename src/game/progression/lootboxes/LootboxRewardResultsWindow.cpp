/*
 * Fills a window with one view for each reward, under a picture of the chest. The window copies
 * the views from a prefab, and each view finds out by a cast whether it has a currency to show.
 * Nothing here pays out: that is left to the results' own `Apply`.
 */
#include "game/progression/lootboxes/LootboxRewardResultsWindow.h"

#include "engine/assets/Fields.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletConfig.h"

using namespace engine;

namespace game {

void LootboxRewardResultView::Describe(Fields<LootboxRewardResultView>& fields) {
    fields.Add("bgImage", &LootboxRewardResultView::bgImage);
    fields.Add("iconImage", &LootboxRewardResultView::iconImage);
    fields.Add("amountText", &LootboxRewardResultView::amountText);
}

void LootboxRewardResultView::Setup(const LootboxRewardResult* result) {
    // The cast gives null for another kind of result and for a null one alike, and the view then
    // keeps its icon and text from the prefab.
    if (const auto* currency = dynamic_cast<const LootboxCurrencyRewardResult*>(result)) {
        iconImage->SetSprite(ConfigsData::Wallet()->GetCurrencyData(currency->CurrencyType)->Icon);
        amountText->SetText(std::to_string(currency->Amount));
    }
}

void LootboxRewardResultsWindow::Describe(Fields<LootboxRewardResultsWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("rewardsContainer", &LootboxRewardResultsWindow::rewardsContainer);
    fields.Add("rewardResultViewPrefab", &LootboxRewardResultsWindow::rewardResultViewPrefab);
    fields.Add("chestIcon", &LootboxRewardResultsWindow::chestIcon);
}

void LootboxRewardResultsWindow::Setup(const LootboxRewardResults& rewardResults, const Sprite* chestSprite) {
    chestIcon->SetSprite(chestSprite);
    for (const auto& result : rewardResults) {
        // The views are added to those already held. Each gets a plain pointer, as the results
        // still belong to the list.
        _rewardViews.emplace_back(Instantiate(rewardResultViewPrefab, rewardsContainer))->Setup(result.get());
    }
}

} // namespace game
