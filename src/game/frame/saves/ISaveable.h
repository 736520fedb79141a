#pragma once

#include <string>

#include "game/frame/saves/Saveable.h"

namespace game {

/// An object with an entry of its own in the save file. It must also be `engine::Tracked`, as every service is.
class ISaveable : public SaveableState {
public:
    /// The entry's key, which must never change.
    virtual std::string SaveableName() const = 0;

    /// To be called by the constructor. Saveables load in the order in which they registered.
    void RegisterSaveable();

    void Save();
    void Load();
};

} // namespace game
