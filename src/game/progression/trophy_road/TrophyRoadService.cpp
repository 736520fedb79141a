/*
 * Works out from the wallet's trophies how far the player is along the configured road, and keeps
 * the list of claimed rewards. A reward's id is its index in the config's Rewards, both here and
 * in the save. The searches rely on that list being non-empty and strictly rising. Changing a
 * claim saves the game at once.
 */
#include "game/progression/trophy_road/TrophyRoadService.h"

#include "game/frame/configs/ConfigsData.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/trophy_road/TrophyRoadConfig.h"

using namespace engine;

namespace game {
namespace {

const std::vector<TrophyRoadRewardData>& Rewards() {
    return ConfigsData::TrophyRoadConfig()->Rewards;
}

// The ids come in road order, which is what makes "first" and "in order" meaningful in the methods
// that use them.
std::vector<int> HeroRewardIds() {
    std::vector<int> ids;
    for (int id = 0; id < std::ssize(Rewards()); ++id) {
        if (Rewards()[id].rewardType == TrophyRoadRewardType::HeroUnlock) {
            ids.push_back(id);
        }
    }
    return ids;
}

int Trophies() {
    return Service::Wallet().GetAmountOf(CurrencyType::Trophies);
}

} // namespace

TrophyRoadService& Service::TrophyRoad() {
    return Get<TrophyRoadService>();
}

int TrophyRoadService::CalculateReachedRewardId(int trophiesAmount) const {
    // Finds the first reward that asks for more than the amount; the one before it is reached.
    // With rewards at 0, 50 and 100, an amount of 60 stops at index 2 and gives 1, and exactly 50
    // gives 1 too. Below the first reward the result would be -1, hence the max.
    const auto beyond =
        std::ranges::upper_bound(Rewards(), trophiesAmount, {}, &TrophyRoadRewardData::trophiesRequired);
    return std::max(static_cast<int>(beyond - Rewards().begin()) - 1, 0);
}

int TrophyRoadService::CalculateReachedRewardId() const {
    return CalculateReachedRewardId(Trophies());
}

float TrophyRoadService::GetPercentageToTheNextReward(int trophiesAmount) const {
    const int amount = trophiesAmount == kCurrentTrophies ? Trophies() : trophiesAmount;
    const int reached = CalculateReachedRewardId(amount);
    // The last reward has no successor, so this must return before the next one is read below.
    if (reached + 1 == std::ssize(Rewards())) {
        return 1.0f;
    }
    // The 64-bit value widens both subtractions. With rewards at 50 and 100, an amount of 75 gives
    // 25 / 50 = 0.5. Strictly rising trophies keep the divisor above zero.
    const std::int64_t from = Rewards()[reached].trophiesRequired;
    return static_cast<float>(amount - from) / static_cast<float>(Rewards()[reached + 1].trophiesRequired - from);
}

bool TrophyRoadService::IsRewardClaimed(int rewardId) const {
    return std::ranges::count(TrophyRewardsClaimed, rewardId) > 0;
}

void TrophyRoadService::SetRewardAsClaimed(int rewardId) {
    if (!IsRewardClaimed(rewardId)) {
        TrophyRewardsClaimed.push_back(rewardId);
        Service::Save().SaveGame(kDefaultSave);
    }
}

void TrophyRoadService::UnclaimFirstHeroReward() {
    for (const int id : HeroRewardIds()) {
        // First means first on the road, not first claimed. The erase removes every copy of the
        // id, and its count tells whether this reward had been claimed at all.
        if (std::erase(TrophyRewardsClaimed, id) > 0) {
            Service::Save().SaveGame(kDefaultSave);
            return;
        }
    }
}

int TrophyRoadService::TrophiesNeededToUnlock(const HeroData& hero) const {
    for (const int id : HeroRewardIds()) {
        if (Rewards()[id].hero == &hero) {
            return Rewards()[id].trophiesRequired;
        }
    }
    return -1;
}

const HeroData* TrophyRoadService::GetHeroRewardInOrder(int orderNo) const {
    const std::vector<int> ids = HeroRewardIds();
    // Order 1 is ids[0]. If the hero rewards sit at indices 2 and 5, order 2 gives the hero at
    // index 5, while 0 and 3 give null.
    return orderNo >= 1 && orderNo <= std::ssize(ids) ? Rewards()[ids[orderNo - 1]].hero : nullptr;
}

std::vector<Saveable> TrophyRoadService::SaveableProperties() {
    return {Saveable("TrophyRewardsClaimed", TrophyRewardsClaimed),
            Saveable("LastAnimTrophyAmount", LastAnimTrophyAmount)};
}

} // namespace game
