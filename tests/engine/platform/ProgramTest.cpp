/*
 * Starts the built program as a separate process and judges it from outside, by its exit code, its
 * error output and the files it writes. Command puts together the words to run, with a controlled
 * environment and the test's own data folder. Tests that need a window open a virtual display
 * first and are skipped when the tools for it are missing.
 */
#include <csignal>
#include <thread>

#include "engine/platform/Build.h"
#include "support/EngineTest.h"
#include "support/Peers.h"
#include "support/VirtualDisplay.h"

namespace engine {
namespace {

using Words = std::vector<std::string>;

/// Runs the real program on content that has the game's fonts and an empty first scene.
class ProgramTest : public EngineTest {
protected:
    // Links the real art and fonts into the test's content folder, so only the first scene differs
    // from what the game would load.
    ProgramTest() {
        WriteContent("Scenes/Preload.yaml", "active: true");
        for (const char* folder : {"Art", "Fonts"}) {
            std::filesystem::create_directory_symlink(build::ContentFolder() / folder, content / folder);
        }
    }

    /// `environment` is given as to the program `env`.
    Words Command(const Words& environment, const Words& arguments) const {
        // Display settings inherited from the caller are removed first and the case's own
        // assignments follow, so a case can set SDL_VIDEODRIVER again. Resetting the signals
        // matters because a child process inherits ignored ones, and would then not react to
        // SIGINT.
        Words words{"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "--default-signal"};
        words.insert(words.end(), environment.begin(), environment.end());
        words.insert(words.end(), {TWINKEEP_BUILD_DIR "/twinkeep", "--offline", "--data-dir", options.dataFolder});
        words.insert(words.end(), arguments.begin(), arguments.end());
        return words;
    }

    const std::filesystem::path content = options.contentFolders.front();
};

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
    // Both font paths lead nowhere, so loading gets as far as the font configuration and fails
    // there.
    WriteContent("NoFont/Fonts/FontConfig.yaml", "{type: FontConfig, fontFile: /no.otf, fallbackFile: /no.otf}");
    struct Case {
        Words environment, arguments;
        std::string complaint;
    };
    for (const Case& c : {Case{{}, {"--fly"}, "--fly"}, Case{{}, {"--size", "540"}, "540x960"},
                          Case{{}, {"--seed", "many"}, "--seed"}, Case{{}, {"--content", "/nowhere"}, "/nowhere"},
                          Case{{}, {"--content", content / "NoFont"}, "font is not installed"},
                          Case{{"DISPLAY="}, {}, "no display"}, Case{{"SDL_VIDEODRIVER=dummy"}, {}, "OpenGL ES 3.0"}}) {
        const ProcessResult result = RunProcess(Command(c.environment, c.arguments));
        EXPECT_THAT(result.exitCode, testing::AnyOf(1, 2)) << c.complaint;
        EXPECT_THAT(result.errors, testing::HasSubstr(c.complaint));
        // Exactly one line break means that the complaint stands alone, with no further log output
        // around it.
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }
}

TEST_F(ProgramTest, ASignalEndsItInGoodOrder) {
    if (!RequirePeers({"Xvfb", "xdotool"})) {
        return;
    }
    const VirtualDisplay display;
    for (const int signal : {SIGTERM, SIGINT}) {
        Process game(Command({}, {"--content", content, "--size", "270x480"}));
        // Waits until the window exists, for at most 60 seconds, so the signal reaches a running
        // game and not one that is still starting.
        ASSERT_EQ(RunProcess({"timeout", "60", "xdotool", "search", "--sync", "--name", "Twinkeep"}).exitCode, 0);
        game.Signal(signal);
        const ProcessResult result = game.Wait();
        EXPECT_EQ(result.exitCode, 0) << result.errors;
    }
}

TEST_F(ProgramTest, TheShippedGameStartsInARealWindowAndPlaysWithoutAnError) {
    if (!RequirePeers({"Xvfb"})) {
        return;
    }
    // Declared before the process, so the display is torn down after it.
    const VirtualDisplay display;
    Process game(Command({}, {"--size", "270x480"}));
    const auto save = options.dataFolder / "Saves/DefaultSave.wqj";
    // The save file is the sign that the game is up. It is looked for every 100 ms, up to 1200
    // times, which is two minutes.
    for (int tenth = 0; tenth < 1200 && !std::filesystem::exists(save); ++tenth) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(std::filesystem::exists(save));
    // Leaves the game some time to run, so that errors in play and not only at the start reach the
    // log.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    game.Signal(SIGTERM);
    const ProcessResult result = game.Wait();
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_THAT(result.errors, testing::Not(testing::HasSubstr("[Error]")));
}

} // namespace
} // namespace engine
