/*
 * Covers stat tables from their YAML form to the text shown to the player, and the sums that make
 * up the player's own stats. Most tests write a single table into a throwaway hero file and read
 * it back through the hero, so they go through the real content loader. The last one writes whole
 * heroes and lets the player service add them up.
 */
#include "game/progression/player/PlayerService.h"
#include "game/progression/upgrades/Stats.h"
#include "game/progression/upgrades/StatsConfig.h"
#include "support/ProgressionTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

class StatsTest : public ProgressionTest {
protected:
    // The text goes inside a YAML list, so a bare "Name: value" becomes its one entry. The result
    // refers to data held by the loaded hero, and some tests keep it while they make further
    // tables.
    const IStatGroup& Table(const std::string& yaml) {
        // A new number for each table gives it a hero of its own, so an earlier table is not read
        // or overwritten.
        const std::string name = fmt::format("Table{}", ++_tables);
        WriteHero(name, fmt::format("Stats: [{}]", yaml));
        return *Hero(name).Stats.front();
    }

private:
    int _tables = 0;
};

TEST_F(StatsTest, ATableIsAListOrOneValueForSoManyLevels) {
    // "1.5 x10" stands for ten levels of 1.5. Without the x part, a single value makes one level.
    const auto& speeds = dynamic_cast<const AttackSpeedStatGroup&>(Table("AttackSpeedStatGroup: 1.5 x10"));
    EXPECT_EQ(speeds.MaxLevel(), 10);
    EXPECT_EQ(speeds.GetByLevel(10)->Value, 1.5f);
    EXPECT_EQ(Table("ArmorStatGroup: 3").MaxLevel(), 1);

    // Levels run from 1 to the table's length. A level outside gives null and logs an error; it
    // does not throw.
    EXPECT_EQ(speeds.GetByLevel(0), nullptr);
    EXPECT_EQ(speeds.GetByLevel(11), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no stat with level 0", "There is no stat with level 11"));

    // Refused are a fraction where armor takes whole numbers, a table of no levels, and a map in
    // place of a list.
    for (const char* faulty : {"ArmorStatGroup: 1.5", "ArmorStatGroup: 1 x0", "ArmorStatGroup: {stats: {a: 1}}"}) {
        EXPECT_THROW(Table(faulty), DataError) << faulty;
    }
}

TEST_F(StatsTest, EachKindOfFamilyShowsItsValueAndWhatTheNextLevelAddsInItsOwnUnit) {
    StartServices();
    struct Case {
        const char *table, *value, *delta;
    };
    // Value and difference are rounded separately, each from the exact numbers. For 0.155 and 0.2
    // the value is 15.5, shown as 16, and the difference is 4.5, shown as 4. Plain numbers keep
    // two decimals at most, so a gain of 0.004 shows as 0.
    for (const Case c : {
             // Shares are shown times a hundred, rounded half to even.
             Case{"DodgeValueStatGroup: [0.125, 0]", "12%", "-12%"},
             Case{"DodgeValueStatGroup: [0.155, 0.2]", "16%", "4%"},
             Case{"FirstHitDamageMultiplierValueStatGroup: [0.025, 0.5]", "2%", "48%"},
             // Chances are percentages already.
             Case{"CriticalValueStatGroup: [5, 17.5]", "5%", "12%"},
             Case{"UnholyRangsChanceValueStatGroup: [40, 45]", "40%", "5%"},
             Case{"HotZoneChanceStatGroup: [15, 20]", "15%", "5%"},
             // Everything else is a number of its own unit.
             Case{"DamageValueStatGroup: [30, 35]", "30", "5"},
             Case{"MaxHpValueStatGroup: [150, 175]", "150", "25"},
             Case{"TargetValueStatGroup: [1, 2]", "1", "1"},
             Case{"ProjectileBounceStatGroup: [2, 3]", "2", "1"},
             Case{"AttackRangeValueStatGroup: [6.8, 7.25]", "6.8", "0.45"},
             Case{"AttackSpeedStatGroup: [1.2, 0.7]", "1.2", "-0.5"},
             Case{"MoveSpeedStatGroup: [2, 2.004]", "2", "0"},
         }) {
        SCOPED_TRACE(c.table);
        const IStatGroup& table = Table(c.table);
        // The first call asks for level 1 itself, the second for what level 2 adds to it.
        EXPECT_EQ(table.GetDisplayedData(1, false, -1).Value, c.value);
        EXPECT_EQ(table.GetDisplayedData(1, true, 1).Value, c.delta);
    }

    const std::string damage = ConfigsData::StatsConfig()->GetStatViewData<DamageValueStatGroup>()->Name;
    // Name and number come joined in one string per stat.
    EXPECT_THAT(Hero("A").GetUIValues(2), ElementsAre(damage + "3"));
    EXPECT_THAT(Hero("A").GetUIValues(3), ElementsAre(damage + "15"));
}

TEST_F(StatsTest, ALevelThatTheTableLacksWarnsAndShowsTheLast) {
    StartServices();
    // Clears what starting the services logged, so that the one warning below stands alone.
    TakeLog(LogLevel::Warning);
    // Level 7 of a table with two levels shows level 2. An empty table has no last level to fall
    // back on, so its value is empty.
    EXPECT_EQ(Table("DodgeValueStatGroup: [0.1, 0.2]").GetDisplayedData(7, false, -1).Value, "20%");
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre("Can't get _Client.Scripts.Upgrades.DodgeValueStat stat for lvl: 7"));
    EXPECT_THAT(Table("DodgeValueStatGroup: []").GetDisplayedData(1, false, -1).Value, IsEmpty());
}

TEST_F(StatsTest, OnlyValuesOfOneFamilyHaveAnOrder) {
    const IStatGroup& dodge = Table("DodgeValueStatGroup: [0.1, 0.2]");
    EXPECT_EQ(dodge.GetByLevel(1)->CompareTo(dodge.GetByLevel(2)), -1);
    EXPECT_EQ(dodge.GetByLevel(2)->CompareTo(dodge.GetByLevel(1)), 1);
    // Stats of different families compare as equal, whatever their values.
    EXPECT_EQ(dodge.GetByLevel(1)->CompareTo(Table("CriticalValueStatGroup: 5").GetByLevel(1)), 0);

    // Built-in comparisons with NaN are false, which would leave a sort without a proper order.
    // Here NaN comes before a number and equals itself.
    DodgeValueStat notANumber;
    notANumber.Value = std::nanf("");
    EXPECT_EQ(notANumber.CompareTo(dodge.GetByLevel(1)), -1);
    EXPECT_EQ(notANumber.CompareTo(&notANumber), 0);
}

TEST_F(StatsTest, ThePlayersStatsAreABaseAndWhatEverythingOwnedAdds) {
    WriteContent("Configs/PlayerConfig.yaml", "{type: PlayerConfig, BaseHp: 100}");
    // Health is the base 100 plus 20 from A, which makes 120. C is not owned, so its 1000 stays
    // out. The damage of A and B together gives a whole multiplier of 2, without a fraction.
    WriteHero("A", "Stats: [MaxHpValueStatGroup: 20, DamageValueStatGroup: 150, DodgeValueStatGroup: 0.05]");
    WriteHero("B", "Stats: [DamageValueStatGroup: 99]");
    WriteHero("C", "Stats: [MaxHpValueStatGroup: 1000]");
    StartServices();
    Service::Upgrades().UnlockHero(Hero("B"));

    // Taken before the stats are worked out, and it must show the new values afterwards, so they
    // are updated in place.
    const PlayerStats& stats = Service::Player().Stats();
    EXPECT_EQ(stats.MaxHp(), 0);
    // The second pass shows that the sums start afresh: health stays at 120 and does not grow with
    // each call.
    for (int refresh = 0; refresh < 2; ++refresh) {
        Service::Player().Init();
        EXPECT_EQ(std::tuple(stats.MaxHp(), stats.DamageMultiplier(), stats.Dodge()), std::tuple(120, 2, 0.05f));
    }
}

} // namespace
} // namespace game
