/*
 * Checks how upgrades gain levels: what a raise costs, when it is refused, what is saved and
 * announced, and how stored levels are read back. A test that needs its own heroes or stored
 * levels writes them before Start, which brings up the services, starts recording level changes
 * and discards the save flag raised so far. Coins are set after that.
 */
#include "game/progression/level/LevelService.h"
#include "support/ProgressionTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

namespace game {
namespace {

class UpgradesTest : public ProgressionTest, public Tracked {
protected:
    void Start() {
        StartServices();
        Service::Upgrades().OnUpgradeLevelChanged.Add(this, &UpgradesTest::NoteChange);
        TakeSave();
    }

    static int Coins() { return Service::Wallet().GetAmountOf(CurrencyType::Coins); }

    Names changed;

private:
    void NoteChange(const UpgradeData& data) { changed.push_back(data.Name()); }
};

TEST_F(UpgradesTest, AnUpgradePaysRaisesAndSavesOrDoesNothingAtAll) {
    Start();
    UpgradesService& upgrades = Service::Upgrades();
    SetAmount(CurrencyType::Coins, 199);
    // From level 1 to 2 A costs 200, so 199 coins must change nothing; a null upgrade is ignored
    // in the same way.
    upgrades.TryUpgrade(&Hero("A"));
    upgrades.TryUpgrade(nullptr);
    EXPECT_EQ(Coins(), 199);
    EXPECT_FALSE(TakeSave());

    SetAmount(CurrencyType::Coins, 200);
    upgrades.TryUpgrade(&Hero("A"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(changed, ElementsAre("A"));
    EXPECT_EQ(upgrades.GetUIUpgradeLevel(&Hero("A")), "2");
    EXPECT_EQ(Stored<Levels>("UpgradesService", "UpgradesLevels").At("A"), 2);

    SetAmount(CurrencyType::Coins, 1000);
    upgrades.TryUpgrade(&Hero("A"));
    upgrades.TryUpgrade(&Hero("A"));
    // Level 3 costs 300 and is A's last, so the first call leaves 1000 - 300 = 700 and the second
    // is refused unpaid.
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(upgrades.GetUIUpgradeLevel(&Hero("A")), "MAX");
    EXPECT_EQ(upgrades.GetUpgradeCost(Hero("A")), UpgradeData::kNoPrice);
}

TEST_F(UpgradesTest, ALevelPastThePriceListIsRefusedAndPaysNothing) {
    // The damage stat gives A a second level, but the list holds a single price, so the raise has
    // nothing to charge.
    WriteHero("A", "prices: [100]\nStats: [DamageValueStatGroup: [1, 2], RangeValueStatGroup: 1]");
    WriteHero("B", "Stats: [DamageValueStatGroup: 1]");
    Start();
    SetAmount(CurrencyType::Coins, 1000);
    EXPECT_FALSE(Hero("A").IsMaxLevel(1));
    Service::Upgrades().TryUpgrade(&Hero("A"));
    EXPECT_EQ(LevelOf("A"), 1);
    EXPECT_EQ(Coins(), 1000);

    EXPECT_EQ(Hero("B").GetCurrentCost(2), 0);
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains("Prices for B are not set up"));
}

TEST_F(UpgradesTest, AJumpPaysOnlyForTheLevelThatItReaches) {
    Start();
    SetAmount(CurrencyType::Coins, 1000);
    // From level 1, target 1 is no raise and 4 lies past the maximum of 3. Only 3 is taken, for
    // its own 300 and without the 200 of level 2.
    for (const int target : {1, 4, 3}) {
        Service::Upgrades().TryUpgradeToLevel(&Hero("A"), target);
    }
    EXPECT_EQ(LevelOf("A"), 3);
    EXPECT_EQ(Coins(), 700);
    EXPECT_FALSE(TakeSave());
}

TEST_F(UpgradesTest, UnlockingSavesQuietlyAndNeverLowersALevel) {
    Store("UpgradesService", "UpgradesLevels", SaveValue::Of(Levels{{"A", 3}, {"B", 2}}));
    Start();
    Service::Upgrades().UnlockHero(Hero("A"));
    Service::Upgrades().Unlock(Hero("B"));
    EXPECT_TRUE(TakeSave());
    Service::Upgrades().UnlockAllHeroes();
    Service::Upgrades().LockHeroBackForTutorial(Hero("D"));
    // C goes from 0 to 1, while A and B keep their higher levels and D is put back to 0.
    EXPECT_THAT(Entries(Stored<Levels>("UpgradesService", "UpgradesLevels")),
                ElementsAre(Pair("A", 3), Pair("B", 2), Pair("Keep", 0), Pair("C", 1), Pair("D", 0)));
    EXPECT_TRUE(changed.empty());
}

TEST_F(UpgradesTest, SavedLevelsThatTheContentLacksCountAsTheNearestAndAreKept) {
    Store("UpgradesService", "UpgradesLevels", SaveValue::Of(Levels{{"Z", 2}, {"A", 99}, {"B", -4}}));
    Start();
    // Reading clamps 99 to 3 and -4 to 0, but the stored numbers are written back unchanged, as is
    // Z, which has no content.
    EXPECT_EQ(LevelOf("A"), 3);
    EXPECT_EQ(LevelOf("B"), 0);
    Service::Save().SaveGame(kDefaultSave);
    EXPECT_THAT(Entries(Stored<Levels>("UpgradesService", "UpgradesLevels")),
                ElementsAre(Pair("Z", 2), Pair("A", 99), Pair("B", -4), Pair("Keep", 0), Pair("C", 0), Pair("D", 0)));
}

TEST_F(UpgradesTest, OnOfferIsWhatThePlayerHasReachedAndCanPay) {
    Start();
    SetAmount(CurrencyType::Coins, 100);
    // A is missing because its next level costs 200.
    EXPECT_THAT(Service::Upgrades().GetAllAvailableUpgrades(), ElementsAre(&Hero("B"), &Hero("C"), &Hero("D")));
    SetAmount(CurrencyType::Coins, 0);
    Service::Level().SetCurrentLevelNo(2);
    EXPECT_THAT(Service::Upgrades().GetAllAvailableUpgrades(), ElementsAre(&Assets().Load<UpgradeData>("Keep")));
    EXPECT_EQ(ConfigsData::Upgrades()->GetHeroData("Keep"), nullptr);
}

} // namespace
} // namespace game
