/*
 * Compiles a C# program with mcs into a temporary folder and runs it under mono, so that tests can
 * compare a save as JSON text. `Build` comes first; `Read` and `FirstLineLost` then run the
 * program it left there.
 */
#include "support/SaveDump.h"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/platform/Process.h"
#include "support/Peers.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* kSamples = TWINKEEP_SOURCE_DIR "/tests/game/frame/saves/samples/";

} // namespace

std::string ReadSample(const std::string& name) {
    return ReadFile(kSamples + name);
}

std::optional<SaveDump> SaveDump::Build() {
    if (!RequirePeers({"mcs", "mono"})) {
        return std::nullopt;
    }
    SaveDump dump;
    const auto built = RunProcess({"mcs", "-out:" + dump.Program().string(), std::string(kSamples) + "SaveDump.cs"});
    EXPECT_EQ(built.exitCode, 0) << built.errors;
    return dump;
}

std::string SaveDump::Read(const std::filesystem::path& save) const {
    const ProcessResult result = RunProcess({"mono", Program(), save});
    // A failed run gives an empty text, in which `FirstLineLost` finds its first expected line
    // missing.
    return result.exitCode == 0 ? result.output : "";
}

std::string SaveDump::FirstLineLost(std::string expectedJson, const std::filesystem::path& save) const {
    // An entry that was the last of its list may have got a successor, and with it a comma.
    std::string json = Read(save);
    std::erase(json, ',');
    std::erase(expectedJson, ',');

    std::istringstream lines(expectedJson);
    std::size_t position = 0;
    for (std::string line; std::getline(lines, line); position += line.size()) {
        // Each search starts where the last match ended, so the expected lines must occur in
        // order, though others may stand between them.
        position = json.find(line + '\n', position);
        if (position == std::string::npos) {
            return line;
        }
    }
    return {};
}

} // namespace game
