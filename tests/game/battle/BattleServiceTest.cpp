/*
 * Checks how experience turns into skill choices, how a battle ends and what it pays. The fixture
 * starts a battle with one hero on each side and small round thresholds, so that the tests can
 * count points by hand. Experience added for kEnemy counts towards the player's offers, and
 * experience added for kPlayer towards the opponent's skills.
 */
#include "game/battle/CastleAI.h"
#include "game/progression/currencies/WalletService.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/windows/UIService.h"
#include "support/BattleTest.h"

using namespace engine;
using testing::ElementsAre;

namespace game {
namespace {

class BattleServiceTest : public BattleTest {
protected:
    BattleServiceTest() {
        // Written before the battle starts, because the battle takes its thresholds and rewards
        // from it.
        WriteContent("Configs/GameConfig.yaml", R"(
type: GameConfig
CastleData: Configs/Castles/Castle
PlayerCastlePrefab: Templates/Castles/PlayerCastle
EnemyCastlePrefab: Templates/Castles/EnemyCastle
SkillSelectionXPs: [5, 8, 12]
WaveRewards: [10, 20, 30])");
        StartBattle({.heroes = {{}}, .level = "MidHero: Configs/Heroes/HeroArcherData"});
    }

    static int OpenOffers() {
        return static_cast<int>(std::ranges::count_if(Service::UI().CurrentWindows(), [](const Ref<Window>& window) {
            return bool(window.As<SkillUpgradeWindow>());
        }));
    }

    // An offer must be open, as the window is used without a check.
    static void CloseOffer() { Service::UI().TryGetWindow<SkillUpgradeWindow>()->CloseButtonListner(); }
};

TEST_F(BattleServiceTest, TheFirstThresholdServesTwiceAndTheLastForEver) {
    std::vector<int> costs;
    for (int points = 1; costs.size() < 5; ++points) {
        Service::Battle().AddXP(1, kEnemy);
        if (State() == GameState::SkillSelection) {
            // Takes the number of points this offer cost and sets the counter to 0, which the loop
            // raises to 1 for the next point. The first offer opens on the fifth point, so 5 is
            // noted and counting starts over.
            costs.push_back(std::exchange(points, 0));
            CloseOffer();
        }
    }
    EXPECT_THAT(costs, ElementsAre(5, 5, 8, 12, 12));
}

TEST_F(BattleServiceTest, AThresholdReachedDuringAChoiceWaitsForTheNextExperience) {
    Service::Battle().AddXP(5, kEnemy);
    // These five points would pay for the second offer, but one is already open, so they are only
    // kept.
    Service::Battle().AddXP(5, kEnemy);
    EXPECT_EQ(OpenOffers(), 1);

    CloseOffer();
    EXPECT_EQ(State(), GameState::Gameplay);
    // Even a point for the other side makes the service look again, and the five waiting points
    // then open the offer.
    Service::Battle().AddXP(1, kPlayer);
    EXPECT_EQ(OpenOffers(), 1);
}

TEST_F(BattleServiceTest, TheOpponentTakesOneSkillACallAndStopsNothing) {
    const CastleAI& opponent = *Castle(kEnemy).GetCastleAI();
    // Eleven points cover the first two thresholds of 5, yet one call gives one skill. The call
    // with 0 points below spends the next 5, and two skills on top of level 1 make level 3.
    Service::Battle().AddXP(11, kPlayer);
    EXPECT_EQ(opponent.SelectedSkills().size(), 1);
    Service::Battle().AddXP(0, kEnemy);
    EXPECT_EQ(opponent.SelectedSkills().size(), 2);
    EXPECT_EQ(Castle(kEnemy).Heroes()[0]->SkilledLevel(), 3);
    EXPECT_EQ(State(), GameState::Gameplay);
}

TEST_F(BattleServiceTest, OrbsCountWhenTheyLandButNotAfterTheEnd) {
    const auto killCreeps = [this] {
        for (int i = 0; i < 5; ++i) {
            SpawnCreep()->Kill();
        }
    };
    // The kills alone change nothing yet, as the experience arrives with the orbs.
    killCreeps();
    EXPECT_EQ(State(), GameState::Gameplay);
    ASSERT_TRUE(RunUntil([] { return State() == GameState::SkillSelection; }));
    CloseOffer();

    // Some are in flight when the castle falls, and some still on the ground.
    killCreeps();
    RunFor(0.8f);
    killCreeps();
    Castle(kEnemy).Kill();
    // Long enough for the remaining orbs to land. If they still counted, an offer would open.
    RunFor(5.0f);
    EXPECT_EQ(State(), GameState::Won);
    EXPECT_EQ(OpenOffers(), 0);
}

TEST_F(BattleServiceTest, TheLosersCastleFallsAndEveryCreepGoes) {
    const Ref<EnemyActor> creep = SpawnCreep();
    const Ref<CastleActor> loser = Castle(kPlayer);
    const Ref<CastleActor> winner = Castle(kEnemy);

    // Both castles die in the same frame and the first death decides, so the second must not turn
    // the loss into a win.
    loser->Kill();
    winner->Kill();
    EXPECT_EQ(State(), GameState::Lost);
    EXPECT_TRUE(creep->IsDead());
    RunFor(1.1f);
    EXPECT_FALSE(loser->Object().IsActive());
    EXPECT_TRUE(winner->Object().IsActive());
    EXPECT_FALSE(Service::Battle().PlayerCastle());
}

TEST_F(BattleServiceTest, ACastleThatFallsAsASkillChoiceOpensEndsTheBattleAfterIt) {
    // The end of the battle waits for the choice to finish, and shows once the state is back at
    // Gameplay.
    Service::GameFlow().SetState(GameState::SkillSelection);
    Castle(kPlayer).Kill();
    RunFor(0.1f);
    EXPECT_EQ(State(), GameState::SkillSelection);

    Service::GameFlow().SetState(GameState::Gameplay);
    RunFor(0.1f);
    EXPECT_EQ(State(), GameState::Lost);
}

TEST_F(BattleServiceTest, TheRewardLeavesOutTheLastWaveAndGrowsWithTrophies) {
    struct Case {
        int lastWave, moreTrophies, coins;
    };
    // A last wave of 2 pays the waves before it, 10 + 20 = 30, and 9 lies beyond the list and pays
    // all 60. Trophies add up from case to case: 30 more raise 10 to 11, and 500 more in all raise
    // 30 to 90.
    for (const Case c : {Case{2, 0, 30}, Case{9, 0, 60}, Case{1, 30, 11}, Case{2, 470, 90}, Case{0, 0, 0}}) {
        Service::Battle().LastWaveIndex = c.lastWave;
        Service::Wallet().Add(CurrencyType::Trophies, c.moreTrophies);
        EXPECT_EQ(Service::Battle().GetLevelEndReward(), c.coins) << "wave " << c.lastWave;
    }
}

} // namespace
} // namespace game
