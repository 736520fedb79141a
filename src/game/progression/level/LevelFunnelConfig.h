#pragma once

#include <vector>

#include "game/progression/level/LevelData.h"

namespace game {

/// A campaign: levels that are played once, and then levels that repeat for ever.
class LevelFunnelData final : public engine::Asset {
public:
    static void Describe(engine::Fields<LevelFunnelData>& fields);

    std::vector<const LevelData*> NonLoopedLevels;
    std::vector<const LevelData*> LoopedLevels;
};

class LevelFunnelConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<LevelFunnelConfig>& fields);

    const LevelFunnelData& LevelFunnel() const { return *LevelFunnels[SelectedFunnelId]; }

    /// Makes every battle that of `DebugLevelNo`.
    bool UseDebugLevelNo = false;
    int DebugLevelNo = 1;
    int SelectedFunnelId = 0;
    std::vector<const LevelFunnelData*> LevelFunnels;
};

} // namespace game
