#include "game/battle/ai/BotTypes.h"

#include "engine/assets/Fields.h"
#include "game/battle/ai/BotConfigs.h"
#include "game/battle/recorders/ReplayRunners.h"

using namespace engine;

namespace game {

void RegisterBotTypes(TypeRegistry& types) {
    types.AddAssets<BotAIConfig, BotDifficultyConfig, ReplayConfig>();
    types.AddComponents<RigidbodyReplayRunner, TransformReplayRunner>();
}

} // namespace game
