/*
 * Runs the built playtest program as a separate process and judges it by its exit code and the
 * JSON it prints. StateOf asks for the state of a data folder, and calling it twice on one folder
 * shows whether what the first run saved reads back the same.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/platform/Process.h"

using namespace engine;
using nlohmann::json;

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = TWINKEEP_SOURCE_DIR "/tests/game/frame/saves/samples";
const std::string kProgram = TWINKEEP_BUILD_DIR "/playtest";

json StateOf(const TemporaryFolder& data) {
    const ProcessResult run = RunProcess({kProgram, "state", "--save", "--data-dir", data.Path()});
    // The expectation does not stop the function, so after a failed run the parse below throws if
    // the output is not JSON.
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return json::parse(run.output);
}

TEST(StateCommandTest, ANewPlayerHasWrenAloneInThreeSlots) {
    const TemporaryFolder data;
    const json state = StateOf(data);
    EXPECT_EQ(state["level"], 1);
    // Empty strings stand for the two free slots.
    EXPECT_EQ(state["team"], json({"HeroArcherData", "", ""}));
    for (const auto& [hero, level] : state["hero_levels"].items()) {
        EXPECT_EQ(level, hero == "HeroArcherData" ? 1 : 0) << hero;
    }
    EXPECT_EQ(StateOf(data), state);
}

TEST(StateCommandTest, EverySampleSaveGivesItsLevelWalletAndNameBeforeAndAfterItIsRewritten) {
    // The copy into a std::string is what lets the file endings be added with a plus; two
    // character pointers cannot be added.
    for (const std::string sample : {"new-player", "veteran", "unknown-entry", "dormant-features"}) {
        SCOPED_TRACE(sample);
        const json saved = json::parse(ReadFile(kSamples / (sample + ".json")));
        const json& wallet = saved["Wallet"]["Resources"]["value"];
        const TemporaryFolder data;
        WriteFileAtomically(data.Path() / "Saves/DefaultSave.wqj", ReadFile(kSamples / (sample + ".wqj")));
        // The first launch reads the sample's own bytes, the second the file as the first launch
        // left it.
        for (int launch = 0; launch < 2; ++launch) {
            const json state = StateOf(data);
            EXPECT_EQ(state["level"], saved["LevelService"]["CurrentLevelNo"]["value"]);
            EXPECT_EQ(state["name"], saved["PlayersInfoService"]["PlayerName"]["value"]);
            EXPECT_EQ(json({state["coins"], state["gems"], state["trophies"]}),
                      json({wallet["Coins"], wallet["Gems"], wallet["Trophies"]}));
        }
    }
}

TEST(StateCommandTest, AWrongCommandLineExitsWithTwoAndMissingContentWithOne) {
    const TemporaryFolder empty;
    // Zero frames a second is refused as a wrong command line. The empty folder below is a valid
    // argument whose content fails the check, hence the other code.
    EXPECT_EQ(RunProcess({kProgram, "state", "--fps", "0"}).exitCode, 2);
    EXPECT_EQ(RunProcess({kProgram, "check-content", "--content", empty.Path()}).exitCode, 1);
}

} // namespace
} // namespace game
