#include "game/frame/FrameTypes.h"

#include "engine/assets/Fields.h"
#include "game/frame/analytics/OrrinWrapper.h"
#include "game/frame/configs/AppConfig.h"
#include "game/frame/configs/ColorConfig.h"
#include "game/frame/configs/ConfigABWrapper.h"
#include "game/frame/pool/PoolConfig.h"

using namespace engine;

namespace game {

void RegisterFrameTypes(TypeRegistry& types) {
    types.AddAssets<AppConfig, ColorConfig, ConfigABWrapper, PoolConfig>();
    types.AddComponents<OrrinWrapper>();
}

} // namespace game
