/*
 * Checks how a running level number maps to a place in the funnel, how waves are numbered across
 * levels, and what a played level writes to the local analytics file. The fixture writes its own
 * wave and funnel files first; a test stores any save values it needs, and then starts the
 * services. From there the tests set level and wave through the level service. The analytics test
 * calls the analytics service by hand and counts matching lines in its file.
 */
#include "engine/core/Files.h"
#include "game/flow/AnalyticsService.h"
#include "game/frame/analytics/LocalAnalyticsSdk.h"
#include "game/progression/level/LevelService.h"
#include "support/ProgressionTest.h"

using namespace engine;
using testing::ElementsAre;

namespace game {
namespace {

/// Two levels of three and four waves, and then a loop of two of five and six.
class LevelServiceTest : public ProgressionTest {
protected:
    LevelServiceTest() {
        // The text grows by one wave per pass and is not reset, so the file numbered N holds N
        // waves.
        std::string waves;
        for (int count = 1; count <= 6; ++count) {
            waves += "\n  - Enemies: [EnemyData: Configs/Creeps/Grub]";
            WriteContent(fmt::format("Waves{}.yaml", count),
                         "type: LevelData\nlevelContainerPrefab: Templates/Levels/Meadow\nWaves:" + waves);
        }
        WriteContent("Funnel.yaml",
                     "{type: LevelFunnelData, NonLoopedLevels: [Waves3, Waves4], LoopedLevels: [Waves5, Waves6]}");
        WriteContent("Configs/Levels/LevelFunnelConfig.yaml", "{type: LevelFunnelConfig, LevelFunnels: [Funnel]}");
    }
};

TEST_F(LevelServiceTest, LevelsArePlayedOnceAndThenLoopAndWavesAreCountedThroughAll) {
    StartServices();
    LevelService& level = Service::Level();
    struct Case {
        int levelNo;
        LevelInFunnelId place;
        int globalWaveNo;
    };
    level.SetCurrentWaveId(2);
    // The global number is the waves of the levels before this one plus the current wave counted
    // from one. Level 2 gives 3 + 3 = 6. Level 5 is the loop's first level come round again, so it
    // gives 3 + 4 + 5 + 6 + 3 = 21.
    for (const Case c : {Case{1, {0, false}, 3}, Case{2, {1, false}, 6}, Case{3, {0, true}, 10}, Case{5, {0, true}, 21},
                         Case{6, {1, true}, 26}}) {
        SCOPED_TRACE(c.levelNo);
        level.SetCurrentLevelNo(c.levelNo);
        EXPECT_EQ(level.CurrentLevelInFunnelId(), c.place);
        EXPECT_EQ(level.GetGlobalWaveNo(), c.globalWaveNo);
    }
    // Level 6 is still current and has six waves. Wave id 2 is the third of them, so 3 / 6 = 0.5.
    EXPECT_EQ(level.LevelProgression(), 0.5f);
    EXPECT_EQ(level.CurrentLevelData().Waves.back().WaveIndex, 6);

    // Going back to the first wave must not lower the highest wave reached.
    level.SetCurrentWaveId(0);
    EXPECT_EQ(level.MaxReachedWaveId(), 2);

    EXPECT_EQ(level.LevelNoToLevelInFunnelId(0), LevelInFunnelId());
    EXPECT_THAT(TakeErrors(), ElementsAre("Level number cannot be less than 1"));
}

TEST_F(LevelServiceTest, AnySavedLevelNumberCanBePlayedAndWon) {
    // Has to be stored before the services start. The -3 is then raised to 1 and plays the
    // funnel's first level.
    Store("LevelService", "CurrentLevelNo", SaveValue::Of(-3));
    StartServices();
    LevelService& level = Service::Level();
    EXPECT_EQ(level.CurrentLevelNo(), 1);
    EXPECT_EQ(level.CurrentLevelData().Name(), "Waves3");

    // The setter lowers the largest int, and the wave total over so many levels must still not
    // wrap below zero.
    level.SetCurrentLevelNo(std::numeric_limits<int>::max());
    EXPECT_LT(level.CurrentLevelNo(), std::numeric_limits<int>::max());
    EXPECT_GT(level.GetGlobalWaveNo(), 0);
}

TEST_F(LevelServiceTest, OnlyThePlayersFirstLossEverIsReportedWithItsGlobalWave) {
    const auto reports = [](std::string_view text) {
        std::istringstream lines(ReadFile(LocalAnalyticsSdk::FilePath()));
        int count = 0;
        for (std::string line; std::getline(lines, line);) {
            // Counts lines and not hits, so a line that holds the text twice adds one.
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    };
    // The file gathers both launches, so an event sent once per launch is counted twice. The first
    // loss is counted once, so the memory of it has to outlast the relaunch.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        Spawn("components: {OrrinWrapper: }");
        StartServices();
        Service::Level().SetCurrentLevelNo(2);
        Service::Level().SetCurrentWaveId(1);
        Service::Analytics().OnGameStarted();
        Service::Analytics().OnGameCompleted();
        Service::Analytics().OnGameFailed();
        Service::Analytics().OnGameRestarted();
    }
    EXPECT_EQ(reports("level_started"), 2);
    EXPECT_EQ(reports(R"("completed":true,"event":"level_finished","level":"2","score":2.0)"), 2);
    EXPECT_EQ(reports(R"("completed":false)"), 2);
    // Level 1 has 3 waves and wave id 1 is the second wave of level 2, so 3 + 2 = 5.
    EXPECT_EQ(reports("On_First_Fail:5"), 1);
}

} // namespace
} // namespace game
