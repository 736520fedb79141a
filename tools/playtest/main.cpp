/*
 * Turns the command line into one command, runs it in one session and prints its result as the
 * last line. Each `Describe` function ties its options to fields of a shared `CommandLine` and
 * leaves a callback that stores the chosen command in `run`. The session is created only after
 * parsing, when all options are known. The exit code tells a clean run, a failed one and a wrong
 * command line apart.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/ScreenSize.h"
#include "playtest/Commands.h"
#include "playtest/TutorialClip.h"

using namespace playtest;

namespace {

// Differs from `EXIT_FAILURE`, so that a script can tell a mistyped command from a failed run.
constexpr int kExitWrongCommandLine = 2;

// The parser and the stored command keep references to these fields, so the object must stay where
// it is until the command has run. A copy would still have a `run` that reads the original.
struct CommandLine {
    Options options;
    bool writesSave = false;
    CampaignRequest campaign;
    int monkeyActions = 0;
    std::filesystem::path tourFolder;
    std::filesystem::path clipFolder;

    /// The command that was chosen.
    std::function<Line(Session&)> run;
};

void DescribeOptions(CLI::App& app, Options& options) {
    // Replaces the whole list, so the given folder is the only one.
    const auto setContent = [&options](const std::string& folder) { options.contentFolders = {folder}; };
    // Called while the parser is at work, so an exception from here ends like any other mistake on
    // the command line.
    const auto setSize = [&options](const std::string& text) { options.screenSize = engine::ParseScreenSize(text); };
    app.add_option("--data-dir", options.dataFolder, "Where the game is saved (default: a temporary folder)")
        ->type_name("DIR");
    app.add_option_function<std::string>("--content", setContent, "The content to play instead of the game's own")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Of the game's luck and the player's whims")->type_name("N");
    app.add_option("--fps", options.framesPerSecond, "Frames to a second (default: 60)")->check(CLI::Range(1, 1000));
    app.add_option_function<std::string>("--size", setSize, "Of the screen (default: 540x960)")->type_name("WxH");
}

/// An option whose two words stand for true and false.
void AddChoice(CLI::App& command, const std::string& name, bool& value, const std::string& yes, const std::string& no,
               const std::string& description) {
    // `yes` is copied because the lambda outlives this call, while `value` must be the caller's
    // own. The check lets only the two words through, so whatever is not `yes` is `no`. Without
    // the option, `value` keeps its default.
    const auto set = [&value, yes](const std::string& word) { value = word == yes; };
    command.add_option_function<std::string>(name, set, description)->check(CLI::IsMember({yes, no}));
}

void DescribeCheckContent(CLI::App& app, CommandLine& line) {
    CLI::App& command = *app.add_subcommand("check-content", "Loads all content and checks it against the rules");
    // The callback runs during parsing, when there is no session yet, so it only stores what to
    // do. This command ignores the session it is later given.
    command.callback([&] { line.run = [](Session& /*session*/) { return RunCheckContent(); }; });
}

void DescribeState(CLI::App& app, CommandLine& line) {
    CLI::App& command = *app.add_subcommand("state", "Starts the game and prints what the player has");
    command.add_flag("--save", line.writesSave, "Writes the save too");
    command.callback([&] { line.run = [&](Session& session) { return RunState(session, line.writesSave); }; });
}

void DescribeCampaign(CLI::App& app, CommandLine& line) {
    // Refers into `line`, which outlives this function, so the stored command may go on using it.
    CampaignRequest& request = line.campaign;
    CLI::App& command = *app.add_subcommand("campaign", "Plays battle after battle, and the lobby between them");
    command.add_option("--battles", request.battles, "How many")->required()->check(CLI::PositiveNumber);
    AddChoice(command, "--spend", request.habits.spendsCoins, "yes", "no", "Whether heroes are upgraded");
    AddChoice(command, "--skills", request.habits.picksSkills, "random", "none", "What is taken from an offer");
    command.add_option("--film", request.filmFolder, "Saves a picture every two seconds")->type_name("DIR");
    command.callback([&] { line.run = [&](Session& session) { return RunCampaign(session, request); }; });
}

void DescribeTour(CLI::App& app, CommandLine& line) {
    CLI::App& command = *app.add_subcommand("tour", "Saves a picture of every window");
    command.add_option("--out", line.tourFolder, "Where the pictures go")->required()->type_name("DIR");
    command.callback([&] { line.run = [&](Session& session) { return RunTour(session, line.tourFolder); }; });
}

void DescribeClip(CLI::App& app, CommandLine& line) {
    CLI::App& command = *app.add_subcommand("clip", "Saves the frames of the tutorial's clip");
    command.add_option("--out", line.clipFolder, "Where the frames go")->required()->type_name("DIR");
    command.callback([&] {
        // `FilmSkillChoice` returns a bare count, so the result line is put together here.
        line.run = [&](Session& session) { return Line{{"frames", FilmSkillChoice(session, line.clipFolder)}}; };
    });
}

void DescribeMonkey(CLI::App& app, CommandLine& line) {
    CLI::App& command = *app.add_subcommand("monkey", "Taps, drags and types at random, and then plays a battle");
    // Zero is allowed, unlike for `--battles`, and leaves just the battle.
    command.add_option("--actions", line.monkeyActions, "How many")->required()->check(CLI::NonNegativeNumber);
    command.callback([&] { line.run = [&](Session& session) { return RunMonkey(session, line.monkeyActions); }; });
}

/// False if an error was logged or the game got stuck.
bool Run(const CommandLine& line) {
    // Stands outside the `try`: if the session cannot be created there are no counts to print, and
    // `main` reports the failure.
    Session session(line.options);
    Line last = Line::object();
    try {
        last = line.run(session);
    } catch (const std::exception& error) {
        // Logging is what makes the run fail, since the result below rests on the session's count
        // of errors. `last` is then still an empty object, so the final line is printed all the
        // same.
        engine::Log().Error("{}", error.what());
    }
    // Added to whatever the command returned, so every command's last line has these two fields.
    last["errors"] = session.Errors();
    last["stuck"] = session.IsStuck();
    Print(last);
    return session.Errors() == 0 && !session.IsStuck();
}

int Fail(const std::exception& error, int exitCode) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return exitCode;
}

} // namespace

// The outer handler covers all but the parsing, such as a session that cannot be created, and ends
// with the ordinary failure code.
int main(int argc, char** argv) try {
    CommandLine line;
    CLI::App app("Plays the whole game without a window, as fast as it will go.", "playtest");
    // Lets the general options stand after the command too, as in `tour --out shots --seed 5`.
    // Subcommands inherit this setting when they are added, so it must come before the `Describe`
    // calls. Exactly one command is required.
    app.fallthrough()->require_subcommand(1);
    DescribeOptions(app, line.options);
    DescribeCheckContent(app, line);
    DescribeState(app, line);
    DescribeCampaign(app, line);
    DescribeMonkey(app, line);
    DescribeTour(app, line);
    DescribeClip(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // A request for help arrives as an exception as well. It must be caught before the general
        // handler, which would treat it as a mistake; `exit` prints the text and returns 0.
        return app.exit(answered);
    } catch (const std::exception& error) {
        return Fail(error, kExitWrongCommandLine);
    }

    return Run(line) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    return Fail(error, EXIT_FAILURE);
}
