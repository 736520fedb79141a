/*
 * Follows the game from battle to result screen, lobby and next battle, and checks what is kept on
 * the way. The tests push the flow by calling its transitions directly, then wait for the window
 * or state that should result, since loading takes simulated time. Level number, wave and wallet
 * are compared before and after each change.
 */
#include "engine/ui/Image.h"
#include "game/flow/LoadingGameProgress.h"
#include "game/flow/SceneLoadingWindow.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelService.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/screens/LevelCompletedWindow.h"
#include "game/ui/screens/LevelFailedWindow.h"
#include "game/ui/windows/UIService.h"
#include "support/BattleTest.h"

using namespace engine;

namespace game {
namespace {

/// Level 1 is played once, and all after it are of the loop.
class FlowTest : public BattleTest {
protected:
    void StartLevelOfThreeWaves() {
        const std::string wave = "{Enemies: [{EnemyData: Configs/Creeps/Grub, EnemyCount: 99}]}";
        StartBattle({.waves = fmt::format("[{0}, {0}, {0}]", wave)});
    }

    template <class T>
    Ref<T> AwaitWindow() {
        // The outcome of the wait is not reported; a window that does not open in time shows up as
        // a null result.
        RunUntil([] { return bool(Service::UI().TryGetWindow<T>()); });
        return Service::UI().TryGetWindow<T>();
    }

    bool AwaitState(GameState state) {
        return RunUntil([state] { return State() == state; });
    }

    static int Owned(CurrencyType currency) { return Service::Wallet().GetAmountOf(currency); }
};

TEST_F(FlowTest, QuittingOnTheVictoryScreenKeepsTheWinAndLeadsToTheLobby) {
    StartLevelOfThreeWaves();
    const int coinsBefore = Owned(CurrencyType::Coins);
    for (int wave = 1; wave <= 3; ++wave) {
        EXPECT_EQ(State(), GameState::Gameplay);
        EXPECT_EQ(Service::Level().CurrentWaveNo(), wave);
        // The first two wins lead on to the next wave and the third completes the level.
        Service::GameFlow().WinWave();
    }
    ASSERT_TRUE(AwaitWindow<LevelCompletedWindow>());
    const int coins = Owned(CurrencyType::Coins);
    const int trophies = Owned(CurrencyType::Trophies);
    EXPECT_GT(coins, coinsBefore);
    EXPECT_GT(trophies, 0);

    // Stands for quitting before the victory screen is answered. Equal amounts afterwards show
    // that the reward was stored by then and is not paid a second time.
    Relaunch();
    StartServices();
    Service::GameFlow().PreloadGame();
    ASSERT_TRUE(AwaitState(GameState::Lobby));
    EXPECT_FALSE(Service::UI().TryGetWindow<SceneLoadingWindow>());
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 2);
    EXPECT_EQ(Owned(CurrencyType::Coins), coins);
    EXPECT_EQ(Owned(CurrencyType::Trophies), trophies);
}

TEST_F(FlowTest, ALostLevelIsPlayedAgainUnlessItIsOfTheLoop) {
    StartLevelOfThreeWaves();
    LevelService& level = Service::Level();
    // Level 1 is offered again after the loss, while level 7, being of the loop, gives way to 8.
    // One wave is won in each pass, so the highest wave index is 1 although the current one
    // returns to 0.
    for (const auto& [played, next] : {std::pair(1, 1), std::pair(7, 8)}) {
        level.SetCurrentLevelNo(played);
        Service::GameFlow().WinWave();
        Service::GameFlow().LoseGame();
        AwaitWindow<LevelFailedWindow>()->OnContinue();
        ASSERT_TRUE(AwaitState(GameState::Lobby));

        EXPECT_EQ(level.CurrentLevelNo(), next);
        EXPECT_EQ(level.CurrentWaveId(), 0);
        EXPECT_EQ(level.MaxReachedWaveId(), 1);
        EXPECT_FALSE(level.CurrentLevelContainer());
        EXPECT_EQ(Owned(CurrencyType::Trophies), 0);

        // Puts the next pass back into a running battle, which its first calls need.
        Service::GameFlow().StartGame();
        ASSERT_TRUE(AwaitState(GameState::Gameplay));
    }
}

TEST_F(FlowTest, ADebugStartSwapsTheBattleEvenForALevelOfFewerWaves) {
    StartLevelOfThreeWaves();
    RunFor(3.0f);
    const Ref<CastleActor> oldCastle = Castle(kPlayer);
    // Index 5 is beyond a level of three waves, so the start has to fall back to the first wave.
    Service::Level().SetCurrentWaveId(5);

    Service::GameFlow().DebugStartGame();
    RunFor(1.0f);
    // The reference turns false once the old castle is destroyed, which shows that the battle was
    // replaced and not merely continued.
    EXPECT_FALSE(oldCastle);
    EXPECT_EQ(Service::Level().CurrentWaveId(), 0);
    EXPECT_EQ(Spawner().ActiveEnemies().size(), 2);
    EXPECT_TRUE(Service::UI().TryGetWindow<GameplayWindow>());
}

TEST_F(FlowTest, TheLoadingBarFillsInItsTimeAndSaysSoOnce) {
    // A time of 0 must give a full bar at once, without a division by zero, and a time of 1 is
    // half full after 0.5 seconds.
    for (const auto& [time, afterHalfASecond] : {std::pair(0.0f, 1.0f), std::pair(1.0f, 0.5f)}) {
        const auto bar = Spawn<LoadingGameProgress>(fmt::format(
            "{{rect: {{}}, components: {{Image: {{}}, LoadingGameProgress: {{progressImage: ., time: {}}}}}}}", time));
        int completions = 0;
        // Added before any time passes, so that even the bar with no duration is heard completing.
        bar->ProgressCompleted.Add([&completions] { ++completions; });
        RunFor(0.5f);
        EXPECT_NEAR(bar->Object().GetComponent<Image>()->FillAmount(), afterHalfASecond, 0.02f);
        RunFor(1.0f);
        EXPECT_EQ(completions, 1);
    }
}

} // namespace
} // namespace game
