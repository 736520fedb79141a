/*
 * Passes the object itself to the save service, and on load applies to it whatever that service
 * returns.
 */
#include "game/frame/saves/ISaveable.h"

#include "game/frame/saves/SaveService.h"

namespace game {

void ISaveable::RegisterSaveable() {
    Service::Save().Register(*this);
}

void ISaveable::Save() {
    Service::Save().InsertSaveData(*this);
}

void ISaveable::Load() {
    SaveExtension::SetFromSaveData(*this, Service::Save().TryGetSaveData(*this));
}

} // namespace game
