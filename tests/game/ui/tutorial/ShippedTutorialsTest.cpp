/*
 * Plays the shipped game from an empty data folder with an automatic player, and checks where its
 * tutorials lead, what they cost and what is left after quitting midway. PlayUntil lets that
 * player act until a condition holds, while FollowTutorial takes over during a tutorial, taps the
 * hole in the overlay and records which button it lay on. Launch starts again on the same folder,
 * so what a test sees afterwards was saved; ReachMorwen begins with a new folder instead. Quitting
 * also expects the session to have logged no errors, so each relaunch checks the run before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/EnumNames.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/tutorial/TutorialButton.h"
#include "game/ui/tutorial/TutorialService.h"
#include "game/ui/tutorial/TutorialWindow.h"
#include "game/ui/windows/UIService.h"
#include "playtest/Player.h"
#include "support/ShippedHeroes.h"

using namespace engine;
using testing::ElementsAre;

namespace game {
namespace {

using enum ButtonName;

/// The shipped game, played by someone who does as the tutorials say and spends nothing unasked.
class TutorialsTest : public testing::Test {
protected:
    // The session must be closed here: left to the destructors, the data folder, declared later,
    // would be gone before the session that uses it.
    void TearDown() override { Quit(); }

    void Launch() {
        // The old session has to be gone before a new one opens the same folder.
        Quit();
        session.emplace(playtest::Options{.dataFolder = _data->Path(), .seed = 1, .screenSize = screenSize});
        session->Launch();
        _player.emplace(*session, playtest::Habits{.spendsCoins = false});
    }

    bool PlayUntil(const std::function<bool()>& condition) {
        // Each new goal is noted as progress with the session, whose IsStuck ends the loops below.
        // A condition that already holds takes no step at all.
        session->NoteProgress();
        return condition() || _player->ActUntil(condition);
    }

    /// Of a tutorial that has just begun.
    bool PlayUpToStep(int step) {
        // The steps lie in one array, so adding to the pointer gives the goal. This is right only
        // while the first step is current; from the third, a step of 2 would mean the fifth.
        const TutorialStep* goal = Service::Tutorial().CurrentTutorialStepData() + step;
        return PlayUntil([goal] { return Service::Tutorial().CurrentTutorialStepData() == goal; });
    }

    static std::ptrdiff_t StepsOf(const std::string& tutorial) {
        return std::ssize(Assets().Load<TutorialDataConfig>("Configs/Tutorials/" + tutorial).TutorialSteps());
    }

    /// Until the tutorial that is running, or else the next, has ended. Returns what the hand pointed at.
    std::vector<ButtonName> FollowTutorial() {
        std::vector<ButtonName> pointedAt;
        // Returns at once if a tutorial is already running.
        EXPECT_TRUE(PlayUntil(IsTutoring));
        // A stuck session ends the loop, so a hang shows up as a list that is too short and not as
        // a test without end.
        while (IsTutoring() && !session->IsStuck()) {
            const TutorialStep& step = *Service::Tutorial().CurrentTutorialStepData();
            if (step.ButtonName == None) {
                // A step without a button has nothing to tap, so the player carries on until the
                // step changes. The end of the tutorial, where the pointer is null, counts as a
                // change too.
                PlayUntil([&step] { return Service::Tutorial().CurrentTutorialStepData() != &step; });
            } else if (const Button& hole = Overlay().HoleButton(); hole.IsUsable()) {
                // Checked and recorded before the tap, which may close the very screen that the
                // button is on.
                ExpectHoleOn(step.ButtonName);
                pointedAt.push_back(step.ButtonName);
                session->Driver().Tap(hole.GetRect().ScreenRect().Center());
            } else {
                // The hole is not ready yet, so one frame passes without a tap.
                session->Step();
            }
        }
        return pointedAt;
    }

    /// Relaunches in the lobby of someone who has done the first tutorial and can claim nothing but Morwen.
    void ReachMorwen(const std::vector<std::string>& team) {
        // Closes the session before its folder is replaced on the next line.
        Quit();
        _data.emplace();
        Launch();
        FollowTutorial();
        TrophyRoadService& road = Service::TrophyRoad();
        const int trophies = road.TrophiesNeededToUnlock(Hero(kMorwen));
        // Adds only the difference, so the total is exactly what Morwen needs: with 30 of 100
        // trophies, 70 would be added.
        Service::Wallet().Add(CurrencyType::Trophies, trophies - Service::Wallet().GetAmountOf(CurrencyType::Trophies));
        // Stops just short of the reached reward, which is left to be claimed and is Morwen's.
        for (int reward = 0; reward < road.ReachedRewardId(); ++reward) {
            road.SetRewardAsClaimed(reward);
        }
        road.LastAnimTrophyAmount = trophies;
        for (const std::string& name : team) {
            // Includes Morwen herself when the team names her, so she can be owned before her
            // reward is claimed.
            Service::Upgrades().UnlockHero(Hero(name));
        }
        Service::Player().SetEquippedHeroesName(team);
        // Without this save the launch below would read the folder as it was before these changes.
        Service::Save().SaveGame(kDefaultSave);
        Launch();
    }

    bool ReachesABattle() {
        return PlayUntil([] { return Service::GameFlow().State() == GameState::Gameplay; });
    }

    static bool IsTutoring() { return Service::Tutorial().CurrentTutorialStepData() != nullptr; }
    // Valid only while the tutorial's window is open, because the result is used without a check
    // for null.
    static TutorialWindow& Overlay() { return *Service::UI().TryGetWindow<TutorialWindow>(); }
    static const HeroData& Hero(const std::string& name) { return *ConfigsData::Upgrades()->GetHeroData(name); }
    static int LevelOf(const std::string& name) { return Service::Upgrades().GetUpgradeLevel(Hero(name)); }
    static int Coins() { return Service::Wallet().GetAmountOf(CurrencyType::Coins); }
    static const std::vector<std::string>& Team() { return Service::Player().EquippedHeroesName(); }

    /// The first tutorial has done all that it should, at the price of one upgrade.
    void ExpectEmberWon(int coinsBefore) {
        EXPECT_EQ(LevelOf(kEmber), 2);
        EXPECT_EQ(std::ranges::count(Team(), kEmber), 1);
        // The price of the step from level 1 to level 2, and nothing more.
        EXPECT_EQ(Coins(), coinsBefore - Hero(kEmber).GetUpgradeCost(1));
        // Comes after the coin check, since playing on may change the wallet.
        EXPECT_TRUE(ReachesABattle());
    }

    Vec2Int screenSize{540, 960};
    std::optional<playtest::Session> session;

private:
    void Quit() {
        // With no session yet there are no errors to count, so the first Launch passes this as
        // well.
        EXPECT_EQ(session ? session->Errors() : 0, 0);
        // The player was built on the session and so has to go first.
        _player.reset();
        session.reset();
    }

    /// The hole lies on the screen, over that button, which nothing but the tutorial covers.
    static void ExpectHoleOn(ButtonName name) {
        SCOPED_TRACE(EnumName(name));
        const auto buttons = TheWorld().FindAll<TutorialButton>();
        // Several buttons may carry the same name, so the one that is active is taken.
        const auto target = std::ranges::find_if(buttons, [name](const Ref<TutorialButton>& button) {
            return button->GetButtonName() == name && button->IsActiveAndEnabled();
        });
        // A failure here leaves only this function: FollowTutorial still records the button and
        // taps.
        ASSERT_NE(target, buttons.end());
        const Rect hole = Overlay().HoleButton().GetRect().ScreenRect();
        EXPECT_TRUE(Rect::FromSize(Vec2(0.0f), Screen().Size()).Contains(hole.Center()));

        CanvasGroup& cover = *Overlay().Object().GetComponent<CanvasGroup>();
        // The overlay would otherwise be what a tap meets. With its hits off, the search shows
        // whether anything else covers the button; they go back on before the real tap, which
        // needs the overlay.
        cover.SetBlocksHits(false);
        const std::optional<Vec2> point = UiDriver::FindTapPoint((*target)->GetButton());
        cover.SetBlocksHits(true);
        // A button that cannot be tapped anywhere gives no point and fails, as does a hole two
        // pixels or more off.
        EXPECT_TRUE(point && glm::distance(*point, hole.Center()) < 2.0f);
    }

    std::optional<TemporaryFolder> _data{std::in_place};
    std::optional<playtest::Player> _player;
};

class TutorialsOnAnyScreenTest : public TutorialsTest, public testing::WithParamInterface<Vec2Int> {
protected:
    // Set before the test body runs, because Launch reads it.
    TutorialsOnAnyScreenTest() { screenSize = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(WidestAndTallest, TutorialsOnAnyScreenTest,
                         testing::Values(Vec2Int(768, 1024), Vec2Int(540, 1260)));

TEST_P(TutorialsOnAnyScreenTest, ANewPlayerIsLedToEmberAndLaterToMorwen) {
    Launch();
    ASSERT_TRUE(PlayUntil(IsTutoring));
    // Read only once the tutorial has begun, so that coins earned in the battles before it do not
    // count.
    const int coins = Coins();
    EXPECT_THAT(FollowTutorial(), ElementsAre(TrophyRewardButton, HeroUnlockedGetButton, DockHeroesButton,
                                              UpgradeHeroButton, DockBattleButton, StartGameButton));
    ExpectEmberWon(coins);

    // Each further level is a goal of its own, and the wait ends as soon as the next tutorial
    // starts.
    for (int level = 2; !IsTutoring() && level < 10; ++level) {
        ASSERT_TRUE(PlayUntil([level] { return IsTutoring() || Service::Level().CurrentLevelNo() > level; }));
    }
    EXPECT_THAT(FollowTutorial(), ElementsAre(DockHeroesButton, DeployHeroButton, SwapHeroButton));
    // The new run shows that the swapped team was saved and not merely displayed.
    Launch();
    EXPECT_THAT(Team(), ElementsAre(kWren, kEmber, kMorwen));
}

TEST_F(TutorialsTest, QuittingAtAnyStepOfTheFirstStartsItOverAndCostsNothing) {
    Launch();
    ASSERT_TRUE(PlayUntil(IsTutoring));
    const int coins = Coins();
    for (int step = 0; step < StepsOf("HeroUnlock"); ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(PlayUpToStep(step));
        Launch();
        // Besides proving that the tutorial starts over, this brings it back to its first step,
        // from where the next PlayUpToStep counts.
        ASSERT_TRUE(PlayUntil(IsTutoring));
        EXPECT_EQ(Coins(), coins);
    }
    EXPECT_EQ(FollowTutorial().size(), 6U);
    ExpectEmberWon(coins);
}

TEST_F(TutorialsTest, TappingEverywhereOnlyEverDoesWhatTheTutorialAsks) {
    Launch();
    ASSERT_TRUE(PlayUntil([] { return Service::GameFlow().State() == GameState::Won; }));
    RandomGenerator whim(7);
    // Empty until the tutorial starts, which keeps the loop going before it; once set, the loop
    // ends with the tutorial.
    std::optional<int> coins;
    while ((!coins || IsTutoring()) && !session->IsStuck()) {
        session->Driver().Tap(Vec2(whim.NextDouble(), whim.NextDouble()) * Vec2(screenSize));
        coins = !coins && IsTutoring() ? Coins() : coins;
    }
    // Tells a tutorial that was finished from a session that got stuck.
    ASSERT_TRUE(coins && !IsTutoring());
    EXPECT_EQ(LevelOf(kWren), 1);
    ExpectEmberWon(*coins);
}

TEST_F(TutorialsTest, SomeoneWhoLostFirstAndSpentEverythingIsLedJustTheSame) {
    Launch();
    ASSERT_TRUE(ReachesABattle());
    Service::GameFlow().LoseGame();
    ASSERT_TRUE(PlayUntil([] { return Service::GameFlow().State() == GameState::Lobby; }));
    EXPECT_FALSE(IsTutoring());
    Service::Wallet().TrySpend(CurrencyType::Coins, Coins());
    Service::Upgrades().UnlockHero(Hero(kBram));
    // The empty middle slot is the one that Ember is expected to fill.
    Service::Player().SetEquippedHeroesName({kBram, "", kWren});

    ASSERT_TRUE(PlayUntil(IsTutoring));
    // Read again here, because coins may have come in since the wallet was emptied.
    const int coins = Coins();
    EXPECT_EQ(FollowTutorial().size(), 6U);
    EXPECT_THAT(Team(), ElementsAre(kBram, kEmber, kWren));
    ExpectEmberWon(coins);
}

TEST_F(TutorialsTest, MorwensTutorialLetsGoOfATeamThatItDidNotExpect) {
    struct Case {
        std::vector<std::string> team;
        std::vector<ButtonName> pointedAt;
    };
    // A full run points at DockHeroesButton, DeployHeroButton and SwapHeroButton. With Ember in
    // the third slot the swap is left out, with Morwen already beside Ember only the first
    // remains, and with Morwen but no Ember the deploying is skipped.
    for (const Case& c : {Case{{kWren, kBram, kEmber}, {DockHeroesButton, DeployHeroButton}},
                          Case{{kWren, kEmber, kMorwen}, {DockHeroesButton}},
                          Case{{kWren, kIsolde, kMorwen}, {DockHeroesButton, SwapHeroButton}}}) {
        SCOPED_TRACE(testing::PrintToString(c.team));
        ReachMorwen(c.team);
        const int coins = Coins();
        EXPECT_EQ(FollowTutorial(), c.pointedAt);
        EXPECT_EQ(Coins(), coins);
        EXPECT_TRUE(ReachesABattle());
    }
}

TEST_F(TutorialsTest, QuittingAtAnyStepOfMorwensKeepsHerAndTheTeam) {
    // The step count in the loop's condition is read from the game's assets, which need a running
    // session.
    Launch();
    for (int step = 0; step < StepsOf("DeployHero"); ++step) {
        SCOPED_TRACE(step);
        ReachMorwen({kWren, kEmber, kIsolde});
        ASSERT_TRUE(PlayUntil(IsTutoring));
        ASSERT_TRUE(PlayUpToStep(step));
        const int coins = Coins();
        Launch();
        // Morwen is owned from the very first step on, while the team changes at none of the steps
        // where the run is cut.
        EXPECT_EQ(LevelOf(kMorwen), 1);
        EXPECT_THAT(Team(), ElementsAre(kWren, kEmber, kIsolde));
        EXPECT_EQ(Coins(), coins);
        EXPECT_TRUE(ReachesABattle());
    }
}

} // namespace
} // namespace game
