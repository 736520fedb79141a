#include "game/progression/upgrades/StatGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/TypeName.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/upgrades/StatsConfig.h"

using namespace engine;

namespace game {

StatDisplayData DisplayStat(float value, StatDisplay display, const StatViewData* statViewData) {
    const int percent = RoundHalfToEven(display == StatDisplay::Fraction ? value * 100.0f : value);
    StatDisplayData shown{.Value = fmt::format("{0}%", percent)};
    if (statViewData != nullptr) {
        shown.Icon = statViewData->Icon;
        shown.Name = statViewData->Name;
    }
    return shown;
}

StatDisplayData StatTable::GetDisplayedData(int level, bool onlyDelta, int targetDeltaLevel) const {
    if (level < 1 || level > MaxLevel()) {
        Log().Warning("Can't get _Client.Scripts.Upgrades.{0} stat for lvl: {1}", TypeName(StatType()), level);
        level = MaxLevel();
    }
    if (level == 0) {
        return {};
    }
    const IStat* target = onlyDelta ? GetByLevel(std::clamp(targetDeltaLevel, 0, MaxLevel() - 1) + 1) : nullptr;
    return GetByLevel(level)->GetDisplayedData(target, ConfigsData::GetStatsConfig()->GetStatViewData(typeid(*this)));
}

bool StatTable::RequireLevel(int level) const {
    const bool hasLevel = level >= 1 && level <= MaxLevel();
    if (!hasLevel) {
        Log().Error("There is no stat with level {0}", level);
    }
    return hasLevel;
}

} // namespace game
