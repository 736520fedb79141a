/*
 * Reads stat tables from data and registers the families. A table's node is first brought into
 * list form by AsList, then each item is read as a bare number into a stat's Value, and the
 * resulting vector becomes the table's _stats.
 */
#include "game/progression/upgrades/Stats.h"

#include "engine/assets/Fields.h"

using namespace engine;

// Covers each value class at once. The number is read as the type of Value, so a family of whole
// numbers is read as int and the others as float.
template <std::derived_from<game::IStat> T>
struct engine::Codec<T> {
    static void Read(T& stat, const DataNode& node, const ReadContext& context) {
        stat.Value = ReadValue<decltype(T::Value)>(node, context);
    }
};

namespace game {
namespace {

/// A list as it is, one number as a list of one, and "1.5 x10" as a list of ten.
DataNode AsList(const DataNode& node, const ReadContext& context) {
    constexpr std::string_view kTimes = " x";
    constexpr int kMaxLevels = 1000;
    if (node.IsList()) {
        return node;
    }
    DataNode value = node;
    DataNode count = node;
    // For "1.5 x10" the value is "1.5" and the count "10". Without the separator substr takes the
    // whole text and the count is 1, so "7" becomes a list of one.
    const std::size_t times = node.text.find(kTimes);
    value.text = node.text.substr(0, times);
    count.text = times != std::string::npos ? node.text.substr(times + kTimes.size()) : "1";
    const int levels = ReadValue<int>(count, context);
    // Checked before the list is filled, so that a mistyped count cannot ask for a huge
    // allocation.
    if (levels < 1 || levels > kMaxLevels) {
        context.Fail(node, fmt::format("must have from 1 to {} levels", kMaxLevels));
    }
    DataNode list = node;
    list.kind = DataNode::Kind::List;
    list.items.assign(levels, value);
    return list;
}

// A type of its own, so that the codec below applies to stat tables alone and other vectors are
// read as usual.
template <class T>
struct WrittenTable {
    std::vector<T> stats;
};

} // namespace
} // namespace game

template <class T>
struct engine::Codec<game::WrittenTable<T>> {
    static void Read(game::WrittenTable<T>& table, const DataNode& node, const ReadContext& context) {
        table.stats = ReadValue<std::vector<T>>(game::AsList(node, context), context);
    }
};

namespace game {

template <class T>
void StatGroup<T>::Describe(Fields<StatGroup>& fields) {
    // The table is read in its written form and then unwrapped into the plain vector. The plus
    // turns the lambda into a function pointer.
    fields.Add("stats", &StatGroup::_stats).WrittenAs(+[](WrittenTable<T> table) { return table.stats; });
    fields.Shorthand("stats");
}

// A new family must be added to this list as well as to the header. StatGroup's Describe is a
// template defined only in this file, so it has to be instantiated for each family here.
void RegisterStatFamilies(TypeRegistry& types) {
    types.AddKinds<
        IStatGroup, ArmorStatGroup, AttackAlliedCreepsStatGroup, AttackCastleStatGroup, AttackRangeValueStatGroup,
        AttackSpeedStatGroup, BulkShotAngleValueStatGroup, BulkShotProjectilesCountValueStatGroup,
        CriticalValueStatGroup, DamageValueStatGroup, DodgeValueStatGroup, FirstHitAffectRadiusMultiplierValueStatGroup,
        FirstHitDamageMultiplierValueStatGroup, HotZoneChanceStatGroup, MaxHpValueStatGroup, MoveSpeedStatGroup,
        PenetrationValueStatGroup, ProjectileAffectRadiusValueStatGroup, ProjectileBounceStatGroup,
        ProjectileOnDespawnHealChanceValueStatGroup, ProjectileOnDespawnHealDmgPercentageValueStatGroup,
        ProjectileValueStatGroup, RangeValueStatGroup, TargetAlliedCreepAfterBounceChanceValueStatGroup,
        TargetValueStatGroup, UnholyRangsChanceValueStatGroup>();
}

} // namespace game
