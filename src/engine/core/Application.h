#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Ambient.h"

namespace engine {

/// The running program, as game code sees it.
class Application {
public:
    Application(std::filesystem::path dataFolder, bool isDevelopmentBuild)
        : _dataFolder(std::move(dataFolder)), _isDevelopmentBuild(isDevelopmentBuild) {}

    bool IsDevelopmentBuild() const { return _isDevelopmentBuild; }

    /// Where everything that outlasts a run is kept. It need not exist yet.
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    /// Asks the loop to end after this frame.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

private:
    std::filesystem::path _dataFolder;
    bool _isDevelopmentBuild;
    bool _isQuitRequested = false;
};

inline Application& App() {
    return Ambient<Application>::Current();
}

} // namespace engine
