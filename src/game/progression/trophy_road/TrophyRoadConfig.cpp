/*
 * Declares how the trophy road is read from data and which roads are refused: an empty one, one
 * whose trophies do not rise, or one with a hero reward that lacks its hero. TrophyRoadService
 * relies on these rules when it searches the road and divides by the distance between rewards.
 */
#include "game/progression/trophy_road/TrophyRoadConfig.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "game/progression/upgrades/HeroData.h"

using namespace engine;

namespace game {
namespace {

// Looks for a neighbouring pair whose first is not below its second. 0, 50, 100 has none and
// passes; 0, 50, 50 fails at the second pair.
bool RisesStrictly(const std::vector<TrophyRoadRewardData>& rewards) {
    return std::ranges::adjacent_find(rewards, std::greater_equal(), &TrophyRoadRewardData::trophiesRequired) ==
           rewards.end();
}

} // namespace

void TrophyRoadRewardData::Describe(Fields<TrophyRoadRewardData>& fields) {
    fields.Add("trophiesRequired", &TrophyRoadRewardData::trophiesRequired).Required().AtLeast(0);
    fields.Add("rewardType", &TrophyRoadRewardData::rewardType);
    fields.Add("currencyType", &TrophyRoadRewardData::currencyType);
    fields.Add("amount", &TrophyRoadRewardData::amount).AtLeast(0);
    // Optional here because only a HeroUnlock reward needs a hero; the check below covers that
    // case, which a rule on the field alone could not.
    fields.Add("hero", &TrophyRoadRewardData::hero).Optional();
    fields.Check([](const TrophyRoadRewardData& reward) {
        return reward.rewardType == TrophyRoadRewardType::HeroUnlock && reward.hero == nullptr ? "it names no hero"
                                                                                               : "";
    });
}

void TrophyRoadConfig::Describe(Fields<TrophyRoadConfig>& fields) {
    fields.Add("CoinRewardIcon", &TrophyRoadConfig::CoinRewardIcon);
    fields.Add("LevelWinTrophiesAmount", &TrophyRoadConfig::LevelWinTrophiesAmount).AtLeast(0);
    fields.Add("Rewards", &TrophyRoadConfig::Rewards)
        .NotEmpty()
        .Check(RisesStrictly, "the trophies must rise strictly");
}

} // namespace game
