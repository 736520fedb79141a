/*
 * Checks where a trophy count lies on a road of four rewards, and how claimed rewards are stored.
 * The fixture writes the road with coin and hero rewards taking turns. Claims are compared with
 * the stored list right after each call, and taking the save between calls shows whether a call
 * saved at all.
 */
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "support/ProgressionTest.h"

using namespace engine;
using testing::ElementsAre;

namespace game {
namespace {

class TrophyRoadServiceTest : public ProgressionTest {
protected:
    TrophyRoadServiceTest() {
        WriteContent("Configs/TrophyRoadConfig.yaml", R"(
type: TrophyRoadConfig
CoinRewardIcon: Art/Icons/Coin
Rewards:
  - {trophiesRequired: 10, rewardType: Currency}
  - {trophiesRequired: 50, rewardType: HeroUnlock, hero: B}
  - {trophiesRequired: 120, rewardType: Currency}
  - {trophiesRequired: 200, rewardType: HeroUnlock, hero: C})");
    }

    static std::vector<int> StoredClaims() {
        return Stored<std::vector<int>>("TrophyRoadService", "TrophyRewardsClaimed");
    }
};

TEST_F(TrophyRoadServiceTest, TrophiesGiveAPlaceOnTheRoad) {
    StartServices();
    const TrophyRoadService& road = Service::TrophyRoad();
    struct Case {
        int trophies, reached;
        float fraction;
    };
    // The fraction runs from the reached reward to the next: 85 lies between 50 and 120, so 35 /
    // 70 = 0.5. Below the first reward it is still measured from there, so 5 gives (5 - 10) / 40 =
    // -0.125. At the last reward and beyond it stays at 1.
    for (const Case c : {Case{5, 0, -0.125f}, Case{49, 0, 0.975f}, Case{50, 1, 0.0f}, Case{85, 1, 0.5f},
                         Case{200, 3, 1.0f}, Case{500, 3, 1.0f}}) {
        SCOPED_TRACE(c.trophies);
        EXPECT_EQ(road.GetPercentageToTheNextReward(c.trophies), c.fraction);
        SetAmount(CurrencyType::Trophies, c.trophies);
        EXPECT_EQ(road.ReachedRewardId(), c.reached);
        EXPECT_EQ(road.GetPercentageToTheNextReward(), c.fraction);
    }

    // Hero rewards are counted from one and skip the coin rewards, so C is the second.
    EXPECT_EQ(road.GetHeroRewardInOrder(2), &Hero("C"));
    EXPECT_EQ(road.GetHeroRewardInOrder(3), nullptr);
    EXPECT_EQ(road.TrophiesNeededToUnlock(Hero("C")), 200);
    EXPECT_EQ(road.TrophiesNeededToUnlock(Hero("A")), -1);
}

TEST_F(TrophyRoadServiceTest, ClaimsAreSavedAtOnceAndThosePastTheRoadAreKept) {
    // Reward 77 lies past the road's end and has to stay in the list through every change.
    Store("TrophyRoadService", "TrophyRewardsClaimed", SaveValue::Of(std::vector{77, 3, 0}));
    StartServices();
    TrophyRoadService& road = Service::TrophyRoad();
    road.SetRewardAsClaimed(1);
    EXPECT_THAT(StoredClaims(), ElementsAre(77, 3, 0, 1));
    // Clears the save made by the first claim. Claiming the same reward again must neither add an
    // entry nor save.
    TakeSave();
    road.SetRewardAsClaimed(1);
    EXPECT_FALSE(TakeSave());

    // The order is that of the road and not of the list: reward 1 goes before 3, although 3 was
    // claimed earlier. Coin reward 0 is passed over.
    road.UnclaimFirstHeroReward();
    EXPECT_THAT(StoredClaims(), ElementsAre(77, 3, 0));
    road.UnclaimFirstHeroReward();
    EXPECT_THAT(StoredClaims(), ElementsAre(77, 0));
    TakeSave();
    // No claimed hero reward is left, so nothing changes and nothing is saved.
    road.UnclaimFirstHeroReward();
    EXPECT_FALSE(TakeSave());
}

} // namespace
} // namespace game
