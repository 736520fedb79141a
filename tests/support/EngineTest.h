#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/platform/TemporaryFolder.h"

namespace engine {

/// A running engine on a simulated clock, with an empty data folder and a content folder of its own laid over the
/// shipped one. The test fails if an error is logged that it does not take with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineTest();
    ~EngineTest() override;

    /// Quits the engine and starts a new one with `options`, on the same folders.
    void Reboot();
    void Quit() { _engine.reset(); }
    Engine& GetEngine() { return *_engine; }

    void Step(int frames = 1, float frameSeconds = kFrame);

    /// As many frames as come closest to `seconds`.
    void RunFor(float seconds, float frameSeconds = kFrame);

    /// False if `condition` does not hold within `seconds` of simulated time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);

    /// The same at the pace of the real clock, for what threads, sockets and other processes do.
    bool RunInRealTimeUntil(const std::function<bool()>& condition, float seconds = 20.0f);

    /// Runs in real time until the task has finished, and gives its result.
    template <class T>
    T Await(const Task<T>& task) {
        RunInRealTimeUntil([&] { return task.IsFinished(); });
        return task.Result();
    }

    /// `path` is below the content folder and has its extension.
    void WriteContent(const std::string& path, std::string_view text);

    /// Loads the text as a template of its own.
    template <class T = GameObject>
    Template<T> MakeTemplate(std::string_view yaml) {
        return Assets().LoadTemplate<T>(WriteTemplate(yaml));
    }

    template <class T = GameObject>
    Ref<T> Spawn(std::string_view yaml, Ref<Transform> parent = {}) {
        return Instantiate(MakeTemplate<T>(yaml), parent);
    }

    /// What the `DataError` says that loading this template throws; empty if there is none.
    std::string TemplateError(std::string_view yaml);

    /// The messages logged at that level since they were last taken.
    std::vector<std::string> TakeLog(LogLevel level);
    std::vector<std::string> TakeErrors() { return TakeLog(LogLevel::Error); }

    EngineOptions options;

private:
    std::string WriteTemplate(std::string_view yaml);

    TemporaryFolder _folder;
    std::map<LogLevel, std::vector<std::string>> _log;
    int _templatesWritten = 0;
    std::optional<Engine> _engine;
};

} // namespace engine
