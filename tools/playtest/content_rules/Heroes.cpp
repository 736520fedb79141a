/*
 * Checks that the roster can field a team, and that each hero's prices, stat tables and damage
 * agree with its number of levels and with the growth of the creeps. Findings are collected
 * instead of thrown, so one bad hero does not hide the next. `LoadUpgrades` prepares the config
 * before its heroes are listed, and other rules get their heroes through it too.
 */
#include <ranges>

#include "engine/assets/AssetStore.h"
#include "engine/core/TypeName.h"
#include "game/battle/GameConfig.h"
#include "game/frame/configs/ConfigPath.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/player/PlayersInfoService.h"
#include "game/progression/upgrades/Stats.h"
#include "game/progression/upgrades/StatsConfig.h"
#include "game/progression/upgrades/UpgradesConfig.h"
#include "playtest/content_rules/Rules.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

void CheckRoster(const UpgradesConfig& upgrades, Problems& problems) {
    if (upgrades.GetHeroData(PlayersInfoService::kPlayerCardHero) == nullptr) {
        problems.Add(upgrades, "UpgradeDatas", "the player's card needs {}", PlayersInfoService::kPlayerCardHero);
    }
    // Only the first `kTeamSize` places count, so a hero further back does not help. Places may be
    // empty as long as one of them is filled.
    const auto team = upgrades.DefaultHeroes | std::views::take(PlayerService::kTeamSize);
    if (std::ranges::none_of(team, [](const auto& hero) { return hero.has_value(); })) {
        problems.Add(upgrades, "DefaultHeroes", "a new player has no hero");
    }
}

void CheckPrices(const HeroData& hero, Problems& problems) {
    // The first level has a price as well: 10 levels take 10 prices, not 9.
    if (std::ssize(hero.Prices()) != hero.LevelCount()) {
        problems.Add(hero, "prices", "there are {} prices for {} levels", hero.Prices().size(), hero.LevelCount());
    }
    if (std::ranges::any_of(hero.Prices(), [](int price) { return price < 0; })) {
        problems.Add(hero, "prices", "a level with a negative price cannot be bought");
    }
}

/// Screens and percentage skills read any table at the hero's level.
void CheckTables(const HeroData& hero, Problems& problems) {
    const auto& views = Assets().Load<StatsConfig>(ConfigPath::Stats);
    for (std::size_t i = 0; i < hero.Stats.size(); ++i) {
        const IStatGroup& table = *hero.Stats[i];
        const std::string field = fmt::format("Stats/{}", i);
        // The `typeid` of a reference gives the class of the table itself, not `IStatGroup`.
        const std::string family = TypeName(typeid(table));
        // A table that is too long is reported like one that is too short.
        if (table.MaxLevel() != hero.LevelCount()) {
            problems.Add(hero, field, "{} has {} of the hero's {} levels", family, table.MaxLevel(), hero.LevelCount());
        }
        if (views.GetStatViewData(typeid(table)) == nullptr) {
            problems.Add(hero, field, "{} has no row in {}", family, views.Name());
        }
    }
}

/// Creeps and castles grow with the team's level, so an upgrade that adds less than that makes the player weaker.
void CheckDamage(const HeroData& hero, Problems& problems) {
    const auto* table = hero.GetCurrentStat<DamageValueStatGroup>();
    if (table == nullptr) {
        problems.Add(hero, "Stats", "a hero needs a DamageValueStatGroup");
        // Without the table there is nothing to compare below.
        return;
    }
    const auto& rules = Assets().Load<GameConfig>(ConfigPath::Game);
    // Damage in proportion to the creeps' growth. If damage goes from 100 to 110 while growth goes
    // from 1 to 1.2, this falls from 100 to about 92 and is reported; 130 damage would give about
    // 108 and pass.
    const auto damageAgainstGrowth = [&](int level) {
        return static_cast<float>(table->GetByLevel(level)->Value) / rules.GrowthAt(static_cast<float>(level));
    };
    // Each level is held against the one before, so the first has nothing to prove. Merely keeping
    // pace is reported too.
    for (int level = 2; level <= table->MaxLevel(); ++level) {
        if (damageAgainstGrowth(level) <= damageAgainstGrowth(level - 1)) {
            problems.Add(hero, "Stats", "level {} adds no more damage than the creeps grow by", level);
        }
    }
}

} // namespace

const UpgradesConfig& LoadUpgrades() {
    const auto& upgrades = Assets().Load<UpgradesConfig>(ConfigPath::Upgrades);
    // Runs on every call, and the rules call this many times, so initializing must bear
    // repetition.
    upgrades.Initialize();
    return upgrades;
}

void CheckHeroes(Problems& problems) {
    const auto& upgrades = LoadUpgrades();
    CheckRoster(upgrades, problems);
    for (const HeroData* hero : upgrades.HeroDatas()) {
        CheckPrices(*hero, problems);
        CheckTables(*hero, problems);
        CheckDamage(*hero, problems);
    }
}

} // namespace playtest
