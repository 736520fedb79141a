#pragma once

#include <string>
#include <typeinfo>

namespace engine {
class Sprite;
}

namespace game {

struct StatViewData;

/// How a value combines with a base. The arithmetic is up to whoever reads it.
enum class StatApplyType { Multiply, Add };

/// A stat as a screen shows it.
struct StatDisplayData {
    const engine::Sprite* Icon = nullptr;
    std::string Name;
    std::string Value;
};

/// One level's value of one family of stats.
class IStat {
public:
    virtual ~IStat() = default;

    virtual StatApplyType GetStatApplyType() const = 0;

    /// Of this value, or with a target (of the same family) of the way from this to that. Without a row, the icon and
    /// the name stay empty.
    virtual StatDisplayData GetDisplayedData(const IStat* targetStat, const StatViewData* statViewData) const = 0;

    /// -1, 0 or 1; 0 for none, or for one of another family. NaN is below every number.
    virtual int CompareTo(const IStat* other) const = 0;
};

/// One family's values for level 1, level 2 and so on. Its class is all that identifies the family.
class IStatGroup {
public:
    virtual ~IStatGroup() = default;

    virtual const std::type_info& StatType() const = 0;

    /// A level that the table lacks is a warning and shows the last. With `onlyDelta` it shows the way to the level
    /// after `targetDeltaLevel`, or to the nearest that there is.
    virtual StatDisplayData GetDisplayedData(int level, bool onlyDelta, int targetDeltaLevel) const = 0;

    /// Null, and an error, for a level that the table lacks.
    virtual const IStat* GetByLevel(int level) const = 0;

    virtual int MaxLevel() const = 0;
};

} // namespace game
