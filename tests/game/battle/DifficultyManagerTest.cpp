/*
 * Checks the counter that follows the last two match results. Each case stores earlier results in
 * the preferences, creates a DifficultyManager that picks them up, plays matches and compares both
 * the counter and what is stored afterwards.
 */
#include "engine/core/Preferences.h"
#include "game/battle/DifficultyManager.h"
#include "game/battle/GameConfig.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/level/LevelService.h"
#include "support/GameTest.h"

using namespace engine;

namespace game {
namespace {

using DifficultyManagerTest = GameTest;

TEST_F(DifficultyManagerTest, TwoWinsRaiseTheCounterAndALossLowersIt) {
    StartServices();
    const GameConfig& rules = *ConfigsData::GameConfig();
    struct Case {
        std::string stored, played;
        int steps;
        std::string storedAfter;
    };
    // One level past the limit, as results up to the limit itself are not counted.
    Service::Level().SetCurrentLevelNo(rules.DifficultyStartAfterLevel + 1);
    // A single win makes no pair, so nothing is counted or stored, while three wins make two pairs
    // and two steps. The unknown sign in W?W is dropped, which leaves WW and one step. WL starts
    // at -1, and the win after it makes LW, which changes nothing.
    for (const Case& c : {Case{"", "W", 0, ""}, Case{"", "WWW", 2, "WW"}, Case{"W?W", "", 1, "WW"},
                          Case{"WW", "L", 0, "WL"}, Case{"WL", "W", -1, "LW"}, Case{"LLW", "W", 1, "WW"}}) {
        SCOPED_TRACE(c.stored + " then " + c.played);
        Preferences().SetString("LastTwoResults", c.stored);
        DifficultyManager difficulty;
        for (const char result : c.played) {
            difficulty.ProcessMatchResult(result == 'W');
        }
        EXPECT_EQ(difficulty.CurrentDC(), c.steps * rules.IncreaseDCByAmount);
        EXPECT_EQ(Preferences().GetString("LastTwoResults"), c.storedAfter);
    }
}

TEST_F(DifficultyManagerTest, TheFirstLevelsDoNotCount) {
    StartServices();
    Service::Level().SetCurrentLevelNo(ConfigsData::GameConfig()->DifficultyStartAfterLevel);
    Preferences().SetString("LastTwoResults", "LW");
    DifficultyManager difficulty;
    // If this loss counted, WL would be stored and the counter would fall below 0.
    difficulty.ProcessMatchResult(false);
    EXPECT_EQ(difficulty.GetCheatInfo(), "LW| DC:0");
}

} // namespace
} // namespace game
