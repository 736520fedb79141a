#pragma once

namespace game {

/// Makes the game's classes known to the running engine.
void RegisterGameTypes();

/// Does that and loads the first scene, from which the game starts itself as the frames go by.
void StartGame();

} // namespace game
