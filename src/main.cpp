/*
 * Reads the command line, sets up the engine and window, and runs the game until the window's loop
 * returns. Failures travel as exceptions to main, where Fail prints them to stderr and passes on
 * the exit code: 2 for a command line that cannot be parsed, EXIT_FAILURE for everything later.
 */
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/platform/Build.h"
#include "engine/platform/ScreenSize.h"
#include "engine/platform/Window.h"
#include "engine/text/FontLibrary.h"
#include "game/flow/Game.h"

using namespace engine;

namespace {

constexpr auto kTitle = "Twinkeep";
constexpr auto kIcon = "Art/WindowIcon";
constexpr int kExitWrongCommandLine = 2;

struct CommandLine {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder = build::ContentFolder();
    std::optional<Vec2Int> size;
    // A different seed for each run unless --seed replaces it.
    std::uint64_t seed = std::random_device()();
    bool offline = false;
    bool debugMenu = false;
};

// The options keep references to line and write to it during parsing, after this function has
// returned, so line must outlive the parse.
void Describe(CLI::App& app, CommandLine& line) {
    const auto setSize = [&line](const std::string& text) { line.size = ParseScreenSize(text); };
    app.add_option("--data-dir", line.dataFolder, "Where the game is saved (default: your data folder)")
        ->type_name("DIR");
    app.add_option("--content", line.contentFolder, "The content to play instead of the game's own")->type_name("DIR");
    app.add_option_function<std::string>("--size", setSize, "Of the window (default: fits the desktop)")
        ->type_name("WxH");
    app.add_option("--seed", line.seed, "Makes chance repeatable")->type_name("N");
    app.add_flag("--offline", line.offline, "Asks no server for the time");
    app.add_flag("--debug-menu", line.debugMenu, "Lets a triple tap in the corner open the debug menu");
    app.set_version_flag("--version", fmt::format("{} {}", kTitle, build::Version()));
}

void Play(const CommandLine& line) {
    // Checked before the engine exists, so a mistyped path ends with a plain message.
    if (!std::filesystem::is_directory(line.contentFolder)) {
        throw std::runtime_error(fmt::format("There is no content folder at {}", line.contentFolder.string()));
    }
    // An empty dataFolder means that --data-dir was not given. A relative one is resolved against
    // the working directory here.
    Engine engine({
        .contentFolders = {line.contentFolder},
        .atlasFolder = build::AtlasFolder(),
        .dataFolder = line.dataFolder.empty() ? UserDataFolder(kTitle) : std::filesystem::absolute(line.dataFolder),
        .seed = line.seed,
        .isDevelopmentBuild = build::IsDevelopment(),
        .isOnline = !line.offline,
        .audioOutput = AudioOutput::Speakers,
    });
    Fonts().Primary(); // A missing font must stop the game before a window opens.
    // Declared after the engine, and therefore destroyed before it.
    Window window(engine, kTitle, line.size);
    window.SetIcon(kIcon);
    game::StartGame({.hasDebugMenu = line.debugMenu});
    window.Run();
}

int Fail(const std::exception& error, int exitCode) {
    fmt::print(stderr, "twinkeep: {}\n", error.what());
    return exitCode;
}

} // namespace

// The try around the whole body also covers building the defaults of CommandLine.
int main(int argc, char** argv) try {
    CommandLine line;
    CLI::App app("Two castles, their heroes, and wave after wave of creeps.", "twinkeep");
    Describe(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // CLI11 reports --help and --version by throwing a Success, for which exit prints the
        // answer and returns 0. It is an std::exception too, so its handler has to come first.
        return app.exit(answered);
    } catch (const std::exception& error) {
        return Fail(error, kExitWrongCommandLine);
    }

    Play(line);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    return Fail(error, EXIT_FAILURE);
}
