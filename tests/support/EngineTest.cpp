/*
 * Runs an engine frame by frame under the test's control. The constructor fills the options and
 * boots, the Run methods are loops over Step, and the log sink files messages by level for TakeLog
 * to hand out. WriteContent puts files in the first content folder, which belongs to the test.
 */
#include "support/EngineTest.h"

#include <fstream>
#include <thread>

namespace engine {

EngineTest::EngineTest() {
    options.contentFolders = {_folder.Path() / "content", TWINKEEP_SOURCE_DIR "/content"};
    options.atlasFolder = TWINKEEP_BUILD_DIR "/atlas";
    options.dataFolder = _folder.Path() / "data";
    // With a fixed seed and start time, random numbers and dates do not vary from run to run.
    options.seed = 1;
    options.simulatedStart = DateTime::FromCivil({.year = 2025, .month = 3, .day = 14, .hour = 12}, DateTimeKind::Utc);
    options.logSink = [this](LogLevel level, std::string_view message) { _log[level].emplace_back(message); };
    Reboot();
}

EngineTest::~EngineTest() {
    // The engine quits before the errors are checked, so those logged during shutdown count too.
    Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Reboot() {
    Quit();
    _engine.emplace(options);
}

void EngineTest::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        _engine->Step(frameSeconds);
    }
}

void EngineTest::RunFor(float seconds, float frameSeconds) {
    // A tie goes to the even count: 1.25 seconds in frames of 0.5 is 2.5 frames, which runs 2.
    Step(RoundHalfToEven(seconds / frameSeconds), frameSeconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // called once more for the result and should not change what it reads.
    for (int frames = CeilToInt(seconds / kFrame); frames > 0 && !condition(); --frames) {
        Step();
    }
    return condition();
}

bool EngineTest::RunInRealTimeUntil(const std::function<bool()>& condition, float seconds) {
    constexpr std::chrono::duration<float> kPause(0.002f);
    // Each round sleeps and then steps by the same 2 ms, so 20 seconds are 10,000 rounds. A sleep
    // may last longer than asked, so the real wait can exceed the limit.
    for (int frames = CeilToInt(seconds / kPause.count()); frames > 0 && !condition(); --frames) {
        std::this_thread::sleep_for(kPause);
        Step(1, kPause.count());
    }
    return condition();
}

void EngineTest::WriteContent(const std::string& path, std::string_view text) {
    const std::filesystem::path file = options.contentFolders.front() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string EngineTest::TemplateError(std::string_view yaml) {
    try {
        MakeTemplate(yaml);
    } catch (const DataError& error) {
        return error.what();
    }
    return {};
}

std::vector<std::string> EngineTest::TakeLog(LogLevel level) {
    // Leaves an empty list behind, so the same message is not taken twice.
    return std::exchange(_log[level], {});
}

std::string EngineTest::WriteTemplate(std::string_view yaml) {
    // The counter gives each text a path of its own (Test1, Test2), so no template is mistaken for
    // one loaded earlier.
    std::string path = fmt::format("Test{}", ++_templatesWritten);
    WriteContent(path + ".yaml", yaml);
    return path;
}

} // namespace engine
