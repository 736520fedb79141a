/*
 * Checks the trophy road's cells for rewards that the game could not show or grant properly.
 * Heroes are looked up in the upgrades config, which `LoadUpgrades` prepares first.
 */
#include "engine/assets/AssetStore.h"
#include "game/frame/configs/ConfigPath.h"
#include "game/progression/trophy_road/TrophyRoadConfig.h"
#include "game/progression/upgrades/UpgradesConfig.h"
#include "playtest/content_rules/Rules.h"

using namespace engine;
using namespace game;

namespace playtest {

void CheckTrophyRoad(Problems& problems) {
    // The road needs at least one cell, as the first is read without asking.
    const auto& road = Assets().Load<TrophyRoadConfig>(ConfigPath::TrophyRoad);
    const auto& upgrades = LoadUpgrades();

    // The first reward counts as reached whatever the player has.
    if (road.Rewards.front().trophiesRequired != 0 || road.Rewards.front().rewardType != TrophyRoadRewardType::None) {
        problems.Add(road, "Rewards/0", "the road must start with an empty cell at 0");
    }
    for (std::size_t id = 0; id < road.Rewards.size(); ++id) {
        const TrophyRoadRewardData& reward = road.Rewards[id];
        const std::string field = fmt::format("Rewards/{}", id);
        // `currencyType` only matters in a currency cell, so other cells may hold any value there.
        if (reward.rewardType == TrophyRoadRewardType::Currency && reward.currencyType != CurrencyType::Coins) {
            problems.Add(road, field, "the road pictures every currency as coins, so it must pay coins");
        }
        // Looks the hero up by name and compares addresses. That catches a hero who is not listed,
        // and also a different asset listed under the same name.
        if (reward.rewardType == TrophyRoadRewardType::HeroUnlock &&
            upgrades.GetHeroData(reward.hero->Name()) != reward.hero) {
            problems.Add(road, field, "{} is not among the UpgradeDatas", reward.hero->Name());
        }
    }
}

} // namespace playtest
