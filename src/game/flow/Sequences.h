#pragma once

#include "game/frame/sequence/GameSequence.h"

// The scripts of the game's situations. `GameFlowService` starts them.

namespace game {

/// From the built services to the first screen.
class PreloadSequence final : public GameSequence {
public:
    PreloadSequence();
};

class CreateLobbySequence final : public GameSequence {
public:
    CreateLobbySequence();
};

class CloseLobbySequence final : public GameSequence {
public:
    CloseLobbySequence();
};

/// Leaves the lobby to present the next opponent.
class StartOpponentSearchSequence final : public GameSequence {
public:
    StartOpponentSearchSequence();
};

/// Goes back to the lobby without a battle.
class ExitOpponentSearchSequence final : public GameSequence {
public:
    ExitOpponentSearchSequence();
};

/// Sets up the current level, and lets the battle begin a moment later.
class StartGameSequence final : public GameSequence {
public:
    StartGameSequence();
};

/// Lets the battle go on.
class SkillSelectedSequence final : public GameSequence {
public:
    SkillSelectedSequence();
};

/// Saves and starts the next wave, all inside the call that starts it.
class WaveCompleteSequence final : public GameSequence {
public:
    WaveCompleteSequence();
};

/// From the moment of victory through the result to the lobby.
class WinGameSequence final : public GameSequence {
public:
    WinGameSequence();
};

/// The same for a defeat. Only a level of the loop is left behind by losing it.
class LoseGameSequence final : public GameSequence {
public:
    LoseGameSequence();
};

/// Swaps the running battle for a new one of the current level.
class DebugStartLevelSequence final : public GameSequence {
public:
    DebugStartLevelSequence();
};

} // namespace game
