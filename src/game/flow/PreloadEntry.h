#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game/flow/Game.h"

namespace game {

/// Loads the configuration and builds the services on it. The game itself has not begun when it ends.
engine::Task<> StartServices();

/// Where the game starts. It stands in the first scene.
class PreloadEntry final : public engine::Component {
public:
    /// Before the first frame.
    void SetOptions(const GameOptions& options) { _options = options; }

private:
    void OnFirstRun() override { Initialize().Forget(); }

    engine::Task<> Initialize();

    GameOptions _options;
};

} // namespace game
