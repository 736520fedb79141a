#pragma once

#include "game/frame/sequence/GameSequence.h"

// The scripts of the game's situations. `GameFlowService` starts them.

namespace game {

/// From the built services to the first screen.
class PreloadSequence final : public GameSequence {
public:
    PreloadSequence();
};

} // namespace game
