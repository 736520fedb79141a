#pragma once

namespace game {

struct GameOptions {
    bool hasDebugMenu = false;
};

/// Makes the game's classes known to the running engine.
void RegisterGameTypes();

/// Does that and loads the first scene, from which the game starts itself as the frames go by.
void StartGame(const GameOptions& options = {});

} // namespace game
