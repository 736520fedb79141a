#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/progression/upgrades/IStat.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// How a family's value reads: a share, shown times a hundred with a percent sign; a number that is a percentage
/// already, with the sign; or a number of the family's own unit (a count, a distance, attacks a second), as it is.
enum class StatDisplay { Fraction, Percent, Plain };

/// Percentages are rounded to whole numbers, half to even; plain fractional numbers to at most two decimals.
std::string StatValueText(float value, StatDisplay display);
std::string StatValueText(int value, StatDisplay display);

StatDisplayData DisplayStat(std::string value, const StatViewData* statViewData);

/// What the value classes of all families are made from.
template <class Number, StatApplyType kApplyType, StatDisplay kDisplay>
struct Stat : IStat {
    StatApplyType GetStatApplyType() const final { return kApplyType; }

    StatDisplayData GetDisplayedData(const IStat* targetStat, const StatViewData* statViewData) const final {
        const Number shown = targetStat != nullptr ? dynamic_cast<const Stat&>(*targetStat).Value - Value : Value;
        return DisplayStat(StatValueText(shown, kDisplay), statViewData);
    }

    int CompareTo(const IStat* other) const final {
        if (other == nullptr || typeid(*other) != typeid(*this)) {
            return 0;
        }
        const auto rank = [](const Stat& stat) { return std::pair(!std::isnan(stat.Value), stat.Value); };
        const auto order = rank(*this) <=> rank(static_cast<const Stat&>(*other));
        return int(order > 0) - int(order < 0);
    }

    Number Value{};
};

/// All that a table does without knowing its family.
class StatTable : public IStatGroup {
public:
    StatDisplayData GetDisplayedData(int level, bool onlyDelta, int targetDeltaLevel) const final;

protected:
    /// Logs the error if not.
    bool RequireLevel(int level) const;
};

/// A data file writes it as a list, as one number, or as "1.5 x10" for ten levels of the same.
template <class T>
class StatGroup : public StatTable {
public:
    /// Defined where the families are registered.
    static void Describe(engine::Fields<StatGroup>& fields);

    const std::vector<T>& Stats() const { return _stats; }

    const std::type_info& StatType() const final { return typeid(T); }
    const T* GetByLevel(int level) const final { return RequireLevel(level) ? &_stats[level - 1] : nullptr; }
    int MaxLevel() const final { return static_cast<int>(_stats.size()); }

private:
    std::vector<T> _stats;
};

} // namespace game
