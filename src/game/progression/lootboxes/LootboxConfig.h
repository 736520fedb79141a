#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/frame/configs/ItemRarity.h"
#include "game/progression/lootboxes/LootboxRewards.h"

namespace engine {
class Sprite;
}

namespace game {

/// One kind of chest. Saves know it by its asset name.
class LootboxConfig final : public engine::Asset, public IWeightedElement {
public:
    static void Describe(engine::Fields<LootboxConfig>& fields);

    float Weight() const override { return _weight; }
    int MaxPossibleCardsCount() const { return GetMaxPossibleCardsCount(); }
    int GetMaxPossibleCardsCount() const;

    ItemRarity Rarity = ItemRarity::Common;
    std::string UIName;
    const engine::Sprite* Icon = nullptr;
    int UnlockDurationInSeconds = 0;

    /// How many draws from `Rewards` it holds, besides the coins and the rigged rewards.
    int RewardsCount = 0;
    std::optional<CurrencyLootboxReward> CoinsReward;
    std::vector<std::shared_ptr<LootboxReward>> Rewards;
    std::vector<RiggedLootboxReward> RiggedLootboxRewards;

private:
    float _weight = 0.0f;
};

class LootboxesServiceConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<LootboxesServiceConfig>& fields);

    /// In gems, rounded up, and never below 0.
    int GetSkipSecondsCost(int secondsToSkip) const;

    int SlotCount = 0;
    int WinsCountToRecieveLootbox = 3;
    int SecondsSkippedPerGem = 60;

    /// Given first, one a win.
    std::vector<const LootboxConfig*> TutorialLootboxes;
};

} // namespace game
