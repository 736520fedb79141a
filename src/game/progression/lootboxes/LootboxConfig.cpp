/*
 * Describes a kind of chest and the settings that all chests share, and works out two numbers from
 * them: the cards that a chest promises and the gems that it costs to skip a wait.
 */
#include "game/progression/lootboxes/LootboxConfig.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace game {

void LootboxConfig::Describe(Fields<LootboxConfig>& fields) {
    fields.Add("Weight", &LootboxConfig::_weight).Between(0.0f, 1.0f);
    fields.Add("Rarity", &LootboxConfig::Rarity);
    fields.Add("UIName", &LootboxConfig::UIName).NotEmpty();
    fields.Add("Icon", &LootboxConfig::Icon);
    fields.Add("UnlockDurationInSeconds", &LootboxConfig::UnlockDurationInSeconds).AtLeast(0);
    fields.Add("RewardsCount", &LootboxConfig::RewardsCount);
    fields.Add("CoinsReward", &LootboxConfig::CoinsReward);
    fields.Add("Rewards", &LootboxConfig::Rewards);
    fields.Add("RiggedLootboxRewards", &LootboxConfig::RiggedLootboxRewards);
    // An empty `Rewards` is fine for a chest that makes no draws.
    fields.Check([](const LootboxConfig& chest) {
        return chest.RewardsCount > 0 && chest.Rewards.empty() ? "it has no Rewards to draw from" : "";
    });
}

// Counts the rigged rewards alone, since neither coins nor draws from `Rewards` add to it. Amounts
// of 3 and 5 give 8.
int LootboxConfig::GetMaxPossibleCardsCount() const {
    int cards = 0;
    for (const RiggedLootboxReward& reward : RiggedLootboxRewards) {
        cards += reward.amount;
    }
    return cards;
}

void LootboxesServiceConfig::Describe(Fields<LootboxesServiceConfig>& fields) {
    fields.Add("SlotCount", &LootboxesServiceConfig::SlotCount).AtLeast(0);
    fields.Add("WinsCountToRecieveLootbox", &LootboxesServiceConfig::WinsCountToRecieveLootbox).AtLeast(0);
    fields.Add("SecondsSkippedPerGem", &LootboxesServiceConfig::SecondsSkippedPerGem).Above(0);
    fields.Add("TutorialLootboxes", &LootboxesServiceConfig::TutorialLootboxes);
}

int LootboxesServiceConfig::GetSkipSecondsCost(int secondsToSkip) const {
    // Dividing as floats keeps the part of a gem that is then rounded up: at 60 seconds a gem, 60
    // seconds cost 1 and 61 cost 2. Time already past comes in negative, and would give a negative
    // price without the `max`.
    return std::max(CeilToInt(static_cast<float>(secondsToSkip) / static_cast<float>(SecondsSkippedPerGem)), 0);
}

} // namespace game
