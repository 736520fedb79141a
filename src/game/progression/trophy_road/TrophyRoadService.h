#pragma once

#include <vector>

#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"

namespace game {

class HeroData;

/// Knows where the player stands on the trophy road, and which rewards they have taken. Paying one is up to the
/// road's screen.
class TrophyRoadService final : public IService, public ISaveable {
public:
    /// In place of an amount: what the wallet holds.
    static constexpr int kCurrentTrophies = -1;

    TrophyRoadService() { RegisterSaveable(); }

    /// The index of the last reward within reach; 0 even below the first.
    int CalculateReachedRewardId(int trophiesAmount) const;
    int CalculateReachedRewardId() const;
    int ReachedRewardId() const { return CalculateReachedRewardId(); }

    /// The fraction of the way from that reward to the next; 1 from the last on.
    float GetPercentageToTheNextReward(int trophiesAmount = kCurrentTrophies) const;

    bool IsRewardClaimed(int rewardId) const;

    /// Saves, unless it was claimed already.
    void SetRewardAsClaimed(int rewardId);

    /// Takes back the first hero reward that is claimed, if there is one, and saves.
    void UnclaimFirstHeroReward();

    /// -1 for a hero who is not on the road.
    int TrophiesNeededToUnlock(const HeroData& hero) const;

    /// Counted from 1; null past the last.
    const HeroData* GetHeroRewardInOrder(int orderNo) const;

    std::string SaveableName() const override { return "TrophyRoadService"; }
    std::vector<Saveable> SaveableProperties() override;

    /// In the order of claiming. A save may hold indices that the road lacks.
    std::vector<int> TrophyRewardsClaimed;

    /// How far the road's bar has been shown to fill.
    int LastAnimTrophyAmount = 0;
};

} // namespace game
