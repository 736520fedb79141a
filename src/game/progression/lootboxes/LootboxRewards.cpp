/*
 * Turns what a chest may hold into what the player gets. A reward described in an asset makes a
 * result when `GetRewardResult` is called, and the wallet changes when that result is applied.
 * Between the two steps a result can be shown or compared.
 */
#include "game/progression/lootboxes/LootboxRewards.h"

#include "engine/assets/Fields.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/upgrades/UpgradeData.h"

using namespace engine;

namespace game {

void LootboxCurrencyRewardResult::Apply() const {
    Service::Wallet().Add(CurrencyType, Amount);
}

// Amounts play no part, so 5 coins and 50 coins are duplicates. A null or another kind of result
// fails the cast and is not one.
bool LootboxCurrencyRewardResult::IsDuplicate(const LootboxRewardResult* other) const {
    const auto* currency = dynamic_cast<const LootboxCurrencyRewardResult*>(other);
    return currency != nullptr && currency->CurrencyType == CurrencyType;
}

void LootboxReward::Describe(Fields<LootboxReward>& fields) {
    fields.Add("Weight", &LootboxReward::_weight).Between(0.0f, 1.0f);
}

void CurrencyLootboxReward::Describe(Fields<CurrencyLootboxReward>& fields) {
    fields.Inherit<LootboxReward>();
    fields.Add("CurrencyType", &CurrencyLootboxReward::CurrencyType);
    // [0, 0] and [5, 5] pass, while [5, 3] and [-1, 3] fail.
    fields.Add("AmountRange", &CurrencyLootboxReward::AmountRange)
        .Check([](const Vec2Int& range) { return 0 <= range.x && range.x <= range.y; }, "must be [least, most]");
}

std::unique_ptr<LootboxRewardResult> CurrencyLootboxReward::GetRewardResult() const {
    auto result = std::make_unique<LootboxCurrencyRewardResult>();
    result->CurrencyType = CurrencyType;
    // The upper end of `Range` is left out, hence the 1: a range of [10, 20] is drawn as 10 up to
    // 21, and can give 20.
    result->Amount = Random().Range(AmountRange.x, AmountRange.y + 1);
    return result;
}

void RiggedLootboxReward::Describe(Fields<RiggedLootboxReward>& fields) {
    fields.Inherit<LootboxReward>();
    fields.Add("cardData", &RiggedLootboxReward::cardData);
    fields.Add("amount", &RiggedLootboxReward::amount).AtLeast(0);
}

} // namespace game
