/*
 * Holds the settings assets for bots: one has a plain difficulty number, the other a difficulty
 * curve and a lookup by level whose callers must expect null.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Curve.h"

namespace game {

class BotAIConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<BotAIConfig>& fields);

    int Difficulty = 0;
};

class BotDifficultyConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<BotDifficultyConfig>& fields);

    /// No level has a bot.
    const BotAIConfig* GetBotAIConfig(int /*level*/) const { return nullptr; }

    engine::Curve DifficultyCurve;
};

} // namespace game
