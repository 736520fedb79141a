#pragma once

#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace game {

/// An engine that knows the game's classes. A test first writes whatever content it wants in place of the shipped,
/// and then starts the services or the whole game.
class GameTest : public engine::EngineTest {
protected:
    GameTest();

    /// Quits, and starts a new engine on the same folders.
    void Relaunch();

    /// Loads the configuration, builds the services and loads the save. No scene is loaded and no sequence runs.
    void StartServices();

    /// Every text that shows below `root`.
    static std::vector<std::string> TextsOn(const engine::Component& root);
};

} // namespace game
