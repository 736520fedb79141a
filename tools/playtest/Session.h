#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/ui/UiDriver.h"

namespace engine {
class Offscreen;
struct Screenshot;
} // namespace engine

namespace playtest {

struct Options {
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;

    /// Searched in order. Empty for the game's own.
    std::vector<std::filesystem::path> contentFolders;
    std::uint64_t seed = 0;
    int framesPerSecond = 60;
    engine::Vec2Int screenSize{540, 960};
};

/// One run of an engine on a simulated clock, with no window and no network, and a finger to play it with. Errors that
/// are logged go to standard error and are counted.
class Session {
public:
    explicit Session(const Options& options);
    ~Session();

    /// Starts the game, and returns when the loading screen is gone or the session is stuck.
    void Launch();

    void Step();
    void Wait(double seconds);
    engine::UiDriver& Driver() { return _driver; }

    /// As a player's watch would count them, whether or not the game is paused.
    double Seconds() const;
    std::uint64_t Seed() const { return _options.seed; }
    int Errors() const { return _errors; }

    void NoteProgress() { _latestProgress = Seconds(); }

    /// When nobody has noted any progress for five minutes.
    bool IsStuck() const;

    engine::Screenshot Capture();

    /// Returns the number of draw calls.
    int SavePicture(const std::filesystem::path& file);

    /// From now on saves a numbered picture every two seconds.
    void Film(const std::filesystem::path& folder);

private:
    engine::EngineOptions MakeEngineOptions();

    Options _options;
    engine::TemporaryFolder _temporaryFolder;
    int _errors = 0;
    engine::Engine _engine;
    engine::UiDriver _driver;
    std::unique_ptr<engine::Offscreen> _offscreen;
    std::filesystem::path _filmFolder;
    double _latestProgress = 0.0;
};

} // namespace playtest
