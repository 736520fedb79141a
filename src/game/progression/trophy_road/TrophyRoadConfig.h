/*
 * Holds the trophy road as data: the rewards in order, each with the trophies it takes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/progression/currencies/CurrencyType.h"

namespace engine {
class Sprite;
}

namespace game {

class HeroData;

enum class TrophyRoadRewardType { None, Currency, HeroUnlock };

// One step of the road. The rewardType tells which of the other fields matter.
struct TrophyRoadRewardData {
    static void Describe(engine::Fields<TrophyRoadRewardData>& fields);

    int trophiesRequired = 0;
    TrophyRoadRewardType rewardType = TrophyRoadRewardType::None;
    CurrencyType currencyType = CurrencyType::Coins;
    int amount = 0;
    // Not owned. TrophyRoadService compares it by address, so it must be the same object that
    // callers pass, not a copy.
    const HeroData* hero = nullptr;
};

class TrophyRoadConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<TrophyRoadConfig>& fields);

    const engine::Sprite* CoinRewardIcon = nullptr;
    int LevelWinTrophiesAmount = 25;

    /// By strictly rising trophies. Saves know a reward by its index.
    std::vector<TrophyRoadRewardData> Rewards;
};

} // namespace game
