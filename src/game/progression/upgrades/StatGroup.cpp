/*
 * Turns stat values into the text, icon and name that a screen shows. StatTable picks the level
 * and perhaps a target level, the value class works out the number or the difference, and
 * StatValueText and DisplayStat do the rest.
 */
#include "game/progression/upgrades/StatGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/TypeName.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/upgrades/StatsConfig.h"

using namespace engine;

namespace game {

std::string StatValueText(float value, StatDisplay display) {
    switch (display) {
        case StatDisplay::Fraction: return fmt::format("{0}%", RoundHalfToEven(value * 100.0f));
        case StatDisplay::Percent: return fmt::format("{0}%", RoundHalfToEven(value));
        case StatDisplay::Plain: break;
    }
    // Two decimals are always written, so there is a point at which the trimming of zeros stops:
    // 2.50 becomes 2.5, 3.00 becomes 3. and then 3, and 10.00 keeps the zero of its 10.
    std::string text = fmt::format("{:.2f}", RoundHalfToEven(value * 100.0f) / 100.0);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string StatValueText(int value, StatDisplay display) {
    switch (display) {
        // A whole number as a share: 1 reads 100%.
        case StatDisplay::Fraction: return StatValueText(static_cast<float>(value * 100), StatDisplay::Percent);
        case StatDisplay::Percent: return fmt::format("{0}%", value);
        case StatDisplay::Plain: break;
    }
    return std::to_string(value);
}

StatDisplayData DisplayStat(std::string value, const StatViewData* statViewData) {
    StatDisplayData shown{.Value = std::move(value)};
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
    // Only an empty table gets here with 0, since its MaxLevel is 0. There is no value to show.
    if (level == 0) {
        return {};
    }
    // The clamp leaves room for the added 1. In a table of 5 levels, target 3 compares with level
    // 4, target 5 with level 5, and a negative target with level 1.
    const IStat* target = onlyDelta ? GetByLevel(std::clamp(targetDeltaLevel, 0, MaxLevel() - 1) + 1) : nullptr;
    // The row is looked up by the concrete table class, not by the value's class.
    return GetByLevel(level)->GetDisplayedData(target, ConfigsData::StatsConfig()->GetStatViewData(typeid(*this)));
}

bool StatTable::RequireLevel(int level) const {
    const bool hasLevel = level >= 1 && level <= MaxLevel();
    if (!hasLevel) {
        Log().Error("There is no stat with level {0}", level);
    }
    return hasLevel;
}

} // namespace game
