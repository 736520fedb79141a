/*
 * Ties the fields of the two bot assets to the names by which the engine knows them.
 */
#include "game/battle/ai/BotConfigs.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void BotAIConfig::Describe(Fields<BotAIConfig>& fields) {
    fields.Add("Difficulty", &BotAIConfig::Difficulty);
}

void BotDifficultyConfig::Describe(Fields<BotDifficultyConfig>& fields) {
    fields.Add("DifficultyCurve", &BotDifficultyConfig::DifficultyCurve);
}

} // namespace game
