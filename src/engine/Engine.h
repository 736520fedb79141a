#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace engine {

class DrawList;

/// Everything about a run that comes from outside. With the same options, frame times and input, it is the same run.
struct EngineOptions {
    /// Searched in order.
    std::vector<std::filesystem::path> contentFolders;

    /// Where the build has packed the art. What is not there is rasterised when it is loaded, which is slow.
    std::filesystem::path atlasFolder;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    bool isDevelopmentBuild = false;

    /// The date at which a simulated calendar starts; without one, the device's is used.
    std::optional<DateTime> simulatedStart;
    LogSink logSink = WriteToStandardError;

    /// Unless this is set, every network request fails at once.
    bool isOnline = false;
    AudioOutput audioOutput = AudioOutput::None;
};

/// Owns all engine state and runs the frame. While it lives, its systems are reached through their accessors
/// (`Time()`, `Assets()` and so on). Destroying it quits the game and leaves nothing behind, so one thread can boot
/// any number of engines, one after the other.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Moves everything on by one frame, which took `realSeconds`.
    void Step(float realSeconds);

    /// Adds what the screen shows now: the world, then the canvases. It needs no GL context.
    void Draw(DrawList& list);

private:
    struct Systems;

    std::unique_ptr<Systems> _systems;
};

} // namespace engine
