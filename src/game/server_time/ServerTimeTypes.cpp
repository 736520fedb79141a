/*
 * Registers the server time config with the engine's type registry as an asset type.
 */
#include "game/server_time/ServerTimeTypes.h"

#include "engine/assets/Fields.h"
#include "game/server_time/ServerTimeConfig.h"

using namespace engine;

namespace game {

void RegisterServerTimeTypes(TypeRegistry& types) {
    types.AddAssets<ServerTimeConfig>();
}

} // namespace game
