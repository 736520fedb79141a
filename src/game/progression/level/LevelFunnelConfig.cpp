/*
 * Describes the level funnels and the config that picks one of them by its index, and checks that
 * the pick lies within the list.
 */
#include "game/progression/level/LevelFunnelConfig.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void LevelFunnelData::Describe(Fields<LevelFunnelData>& fields) {
    fields.Add("NonLoopedLevels", &LevelFunnelData::NonLoopedLevels);
    fields.Add("LoopedLevels", &LevelFunnelData::LoopedLevels).NotEmpty();
}

void LevelFunnelConfig::Describe(Fields<LevelFunnelConfig>& fields) {
    fields.Add("UseDebugLevelNo", &LevelFunnelConfig::UseDebugLevelNo);
    fields.Add("DebugLevelNo", &LevelFunnelConfig::DebugLevelNo).AtLeast(1);
    fields.Add("SelectedFunnelId", &LevelFunnelConfig::SelectedFunnelId).AtLeast(0);
    fields.Add("LevelFunnels", &LevelFunnelConfig::LevelFunnels);
    // With two funnels, 0 and 1 pass and 2 fails; with none, every id fails. The lower end is held
    // by `AtLeast(0)`.
    fields.Check([](const LevelFunnelConfig& config) {
        return config.SelectedFunnelId < std::ssize(config.LevelFunnels) ? "" : "SelectedFunnelId names no funnel";
    });
}

} // namespace game
