/*
 * Checks the trophy road in the lobby: how its bar fills, how it scrolls, and how rewards are
 * claimed. The fixture sets the trophies that were last seen and those now owned, then enters the
 * lobby, where the bar travels from one to the other. LastAnimTrophyAmount takes the new amount
 * when that travel ends, so tests wait on it to learn that the bar has arrived. Tests that enter
 * several times call Leave in between.
 */
#include "engine/ui/ScrollView.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletConfig.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/collection/HeroUnlockWindow.h"
#include "game/ui/screens/FlyingCurrencyObject.h"
#include "game/ui/screens/FlyingCurrencyWindow.h"
#include "game/ui/screens/HomeScreenButtons.h"
#include "game/ui/screens/MenuWindow.h"
#include "game/ui/screens/ResourcesWindow.h"
#include "game/ui/trophy_road/TrophyRewardElement.h"
#include "game/ui/trophy_road/TrophyRoadView.h"
#include "support/LobbyTest.h"

using namespace engine;

namespace game {
namespace {

class TrophyRoadViewTest : public LobbyTest {
protected:
    // Both amounts must be in place before the lobby opens. Add receives the difference, which may
    // be negative: going from 90 trophies to 75 adds -15.
    void EnterWith(int trophiesLastSeen, int trophies) {
        Service::TrophyRoad().LastAnimTrophyAmount = trophiesLastSeen;
        Service::Wallet().Add(CurrencyType::Trophies, trophies - AmountOf(CurrencyType::Trophies));
        EnterLobby();
    }

    // The step after closing lets the windows go before the lobby is entered again.
    void Leave() {
        Service::UI().CloseAll();
        Step();
    }

    // Reads the first image named "Fill" in the view, which has to contain one.
    static float Fill() {
        const auto images = First<TrophyRoadView>().Object().GetComponentsInChildren<Image>();
        const auto name = [](Ref<Image> image) { return image->Object().Name(); };
        return (*std::ranges::find(images, "Fill", name))->FillAmount();
    }

    // Returns whether the tap reached the button, so false stands for a cell that is out of reach
    // or cannot be pressed.
    bool Claim(int rewardId) { return driver.Tap(*Cell(rewardId).ClaimButton()); }

    // Counts inactive icons too, so one that is merely hidden is not taken for gone.
    static std::size_t IconsInFlight() {
        return First<ResourcesWindow>()
            .Object()
            .GetComponentsInChildren<FlyingCurrencyObject>(Search::IncludeInactive)
            .size();
    }
};

TEST_F(TrophyRoadViewTest, TheBarFillsForASecondACellFromWhereItWasLastSeen) {
    struct Case {
        int from, to;
        float startFill, endFill, seconds;
    };
    // The rewards stand at 10, 20 and 40 trophies, and each stretch fills a third of the bar: 35
    // is three quarters of the way from 20 to 40, hence 2.75 / 3. Each stretch touched takes a
    // second, so 5 to 35 takes three. Beyond 40 the bar is full but that stretch still counts,
    // which makes 30 to 90 two seconds and 50 to 75 one.
    for (const Case c : {Case{5, 35, 0.5f / 3, 2.75f / 3, 3}, Case{0, 10, 0, 1.0f / 3, 1}, Case{15, 15, 0.5f, 0.5f, 0},
                         Case{30, 90, 2.5f / 3, 1, 2}, Case{50, 75, 1, 1, 1}}) {
        SCOPED_TRACE(fmt::format("{} to {}", c.from, c.to));
        EnterWith(c.from, c.to);
        EXPECT_NEAR(Fill(), c.startFill, 0.01f);
        const double start = Time().Now(TimeBase::Scaled);
        // With equal amounts this holds from the outset, which is the case of zero seconds.
        ASSERT_TRUE(RunUntil([&] { return Service::TrophyRoad().LastAnimTrophyAmount == c.to; }));
        EXPECT_NEAR(Fill(), c.endFill, 1e-4f);
        EXPECT_NEAR(Time().Now(TimeBase::Scaled) - start, c.seconds, 0.15);
        EXPECT_EQ(Cell(3).ClaimButton()->IsInteractable(), c.to >= 40);
        EXPECT_EQ(First<TrophyRoadView>().ScrollRect().NormalizedPosition().x, 0.0f) << "This road fits its view";
        Leave();
    }
}

TEST_F(TrophyRoadViewTest, ALongRoadScrollsToKeepTheLatestRewardInReach) {
    std::string road = "type: TrophyRoadConfig\nCoinRewardIcon: Art/Icons/Coin\nRewards:\n";
    for (int reward = 0; reward < 30; ++reward) {
        // The doubled braces come out of the format as single ones. Rewards stand 10 trophies
        // apart, from 0 to 290.
        road += fmt::format("  - {{trophiesRequired: {}, rewardType: Currency, amount: 1}}\n", reward * 10);
    }
    WriteContent("Configs/TrophyRoadConfig.yaml", road);
    Relaunch();
    Start();
    for (const int reward : {1, 9, 18, 29}) {
        EnterWith(Service::TrophyRoad().LastAnimTrophyAmount, reward * 10);
        // The longest leg, from reward 18 to 29, crosses 11 cells at a second each, so 12 seconds
        // see it through.
        RunFor(12.0f);
        // The tap lands only if the cell has been scrolled into view.
        EXPECT_TRUE(Claim(reward)) << reward;
        Leave();
    }
}

TEST_F(TrophyRoadViewTest, CoinsArePaidOnceHoweverTheirCellIsTappedAndItStaysClaimed) {
    EnterWith(0, 25);
    ASSERT_TRUE(Claim(2));
    // The icons for the 50 coins are there as soon as the tap is handled.
    EXPECT_EQ(IconsInFlight(), static_cast<std::size_t>(ConfigsData::Wallet()->GetFlyingCurrencyAmount(50)));
    // Tapped and clicked in every frame while the bar fills.
    ASSERT_TRUE(RunUntil([&] {
        // Claim shows that the button no longer takes taps, and Click goes round that check to the
        // handler, which must not pay again either.
        EXPECT_FALSE(Claim(2));
        Cell(2).ClaimButton()->Click();
        return Service::TrophyRoad().LastAnimTrophyAmount == 25;
    }));
    // The reward of 50 on top of 20 held before. A second payment would make it 120.
    EXPECT_EQ(AmountOf(CurrencyType::Coins), 70);
    EXPECT_EQ(IconsInFlight(), 0U);
    EXPECT_FALSE(Find<FlyingCurrencyWindow>());

    Relaunch();
    Start();
    EnterLobby();
    EXPECT_EQ(AmountOf(CurrencyType::Coins), 70);
    EXPECT_FALSE(Claim(2));
}

TEST_F(TrophyRoadViewTest, AClaimedHeroTakesAFreeSlotUnlessSheHasOne) {
    using Team = std::vector<std::string>;
    const std::string ember = RoadHero(1).Name();
    struct Case {
        Team before, after;
    };
    const Team full{"HeroArcherData", "HeroWitchData", "HeroBomberData"};
    // A new hero goes to the first empty slot, one already in the team is not added twice, and a
    // full team is left as it is.
    for (const Case& c : {Case{{"HeroArcherData", "", ""}, {"HeroArcherData", ember, ""}},
                          Case{{"", "", ember}, {"", "", ember}}, Case{full, full}}) {
        // Locks the hero and takes back the claim, so that each case can claim the same reward
        // again.
        Service::Upgrades().LockHeroBackForTutorial(RoadHero(1));
        Service::TrophyRoad().UnclaimFirstHeroReward();
        Service::Player().SetEquippedHeroesName(c.before);
        EnterWith(10, 10);
        ASSERT_TRUE(Claim(1));
        EXPECT_TRUE(Find<HeroUnlockWindow>());
        EXPECT_TRUE(Service::Upgrades().IsUnlocked(RoadHero(1)));
        EXPECT_EQ(Service::Player().EquippedHeroesName(), c.after);
        Leave();
    }
}

TEST_F(TrophyRoadViewTest, LeavingWhileCoinsFlyAndTheBarFillsLeavesNothingBehind) {
    EnterWith(0, 25);
    ASSERT_TRUE(Claim(2));
    ASSERT_TRUE(Tap<HeroMenuButton>());
    ASSERT_TRUE(Tap<MenuHomeButton>());
    // The coins must outlive the switch between tabs, and not vanish until the battle is started.
    ASSERT_GT(IconsInFlight(), 0U);
    ASSERT_TRUE(driver.Tap(*Find<MenuWindow>()->StartButton()));
    Step(2);
    EXPECT_FALSE(Find<FlyingCurrencyWindow>());
    // A fill that was broken off is not recorded, so the amount last seen is still the one from
    // before.
    EXPECT_EQ(Service::TrophyRoad().LastAnimTrophyAmount, 0);
}

TEST_F(TrophyRoadViewTest, EveryIconOfAFlightArrivesAndAFlightOfNothingEndsAtOnce) {
    struct Case {
        CurrencyType currency;
        int amount, arrivals;
    };
    // Coins and gems fly one icon per unit at these small amounts. Trophies have no flight, so no
    // window opens and no arrival is reported.
    EnterLobby();
    for (const Case c : {Case{CurrencyType::Coins, 9, 9}, Case{CurrencyType::Gems, 3, 3},
                         Case{CurrencyType::Coins, 0, 0}, Case{CurrencyType::Trophies, 5, 0}}) {
        SCOPED_TRACE(c.amount);
        int arrivals = 0;
        // A wide spread and no stagger, so that the last icon is not the last to land.
        Service::UI().FlyCurrency({.currencyType = c.currency,
                                   .amount = c.amount,
                                   .spreadScale = 0.2f,
                                   .onObjectFlyComplete = [&arrivals] { ++arrivals; },
                                   .punchScalePower = 0.3f,
                                   .totalFlyTime = 0.0f});
        EXPECT_EQ(bool(Find<FlyingCurrencyWindow>()), c.arrivals > 0);
        // The callback holds a reference to arrivals, so the flight has to be over before this
        // pass of the loop ends.
        RunFor(6.0f);
        EXPECT_EQ(arrivals, c.arrivals);
        EXPECT_EQ(IconsInFlight(), 0U);
        EXPECT_FALSE(Find<FlyingCurrencyWindow>());
    }
}

} // namespace
} // namespace game
