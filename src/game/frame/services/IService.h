#pragma once

#include "engine/core/Handle.h"

namespace game {

/// A part of the game that lives from start-up to exit. Its constructor does all of its set-up.
class IService : public engine::Tracked {
public:
    /// Every frame, in the order of registration.
    virtual void OnUpdate() {}

    /// When the registry is torn down, which it is not at the application's exit.
    virtual void DeInit() {}
};

} // namespace game
