/*
 * Lists the chest feature's assets, reward kinds and view components in a TypeRegistry, in one
 * call.
 */
#include "game/progression/lootboxes/LootboxTypes.h"

#include "engine/assets/Fields.h"
#include "game/progression/lootboxes/LootboxConfig.h"
#include "game/progression/lootboxes/LootboxContentPopup.h"
#include "game/progression/lootboxes/LootboxRewardResultsWindow.h"
#include "game/progression/lootboxes/LootboxesView.h"

using namespace engine;

namespace game {

void RegisterLootboxTypes(TypeRegistry& types) {
    types.AddAssets<LootboxConfig, LootboxesServiceConfig>();
    types.AddKinds<LootboxReward, CurrencyLootboxReward, RiggedLootboxReward>();
    types.AddComponents<LootboxesView, LootboxSlotView, TimerView, WinStreakIndicatorsView, WinStreakPointView>();
    // The bases SlotStateView and ChestSlotStateView are left out, as a card shows only these
    // five. A new face needs an entry here and a branch in LootboxSlotView::StateViewClass().
    types.AddComponents<CompletedSlotStateView, EmptySlotStateView, InProgressSlotStateView, OccupiedSlotStateView,
                        WinStreakSlotStateView>();
    types.AddComponents<LootboxCardsCountView, LootboxCoinsRewardView, LootboxContentPopup, LootboxRewardResultsWindow,
                        LootboxRewardResultView>();
}

} // namespace game
