/*
 * Checks each skill against the hero that lists it: a percentage needs a table to work on, and a
 * required skill must be one the same hero can get. A skill that several heroes list is checked
 * once for each, as it may suit one and not another.
 */
#include "engine/assets/AssetStore.h"
#include "engine/core/TypeName.h"
#include "game/battle/skill/SkillData.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/Stats.h"
#include "playtest/content_rules/Rules.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

// Compares exact classes, so a table derived from one of `Tables` does not match.
template <class... Tables>
bool IsOneOf(const IStatGroup& table) {
    return ((typeid(table) == typeid(Tables)) || ...);
}

/// A percentage is one of the hero's own table, but for the few families that need no base.
bool HasBaseFor(const HeroData& hero, const IStatGroup& change) {
    // The exceptions go by the class of the change, all others by its `StatType`, which one of the
    // hero's tables must share.
    return IsOneOf<AttackCastleStatGroup, FirstHitAffectRadiusMultiplierValueStatGroup,
                   FirstHitDamageMultiplierValueStatGroup, HotZoneChanceStatGroup, ProjectileBounceStatGroup>(change) ||
           std::ranges::any_of(hero.Stats, [&](const auto& own) { return own->StatType() == change.StatType(); });
}

void CheckSkill(const HeroData& hero, const SkillData& skill, Problems& problems) {
    for (const SkillInfo& info : skill.Skills) {
        // `Stat` may be empty, so it is tested before `HasBaseFor` takes a reference to it.
        if (info.Stat && info.ModifierType == SkillModifierType::Percentage && !HasBaseFor(hero, *info.Stat)) {
            problems.Add(skill, "Skills", "{} has no table of {} to take a percentage of", hero.Name(),
                         TypeName(info.Stat->StatType()));
        }
    }
    for (const SkillData* required : skill.RequiredSkills) {
        // Compares addresses, so it must be the very asset in the hero's list, not one that looks
        // the same.
        if (std::ranges::count(hero.HeroSkills, required) == 0) {
            problems.Add(skill, "RequiredSkills", "{} is no skill of {}", required->Name(), hero.Name());
        }
    }
}

} // namespace

void CheckSkills(Problems& problems) {
    for (const HeroData* hero : Assets().LoadAll<HeroData>("Configs")) {
        for (const SkillData* skill : hero->HeroSkills) {
            CheckSkill(*hero, *skill, problems);
        }
    }
}

} // namespace playtest
