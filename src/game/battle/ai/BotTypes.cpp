/*
 * Makes the two bot asset classes known to the engine's type registry.
 */
#include "game/battle/ai/BotTypes.h"

#include "engine/assets/Fields.h"
#include "game/battle/ai/BotConfigs.h"

using namespace engine;

namespace game {

void RegisterBotTypes(TypeRegistry& types) {
    types.AddAssets<BotAIConfig, BotDifficultyConfig>();
}

} // namespace game
