/*
 * Adds what a received skill changes straight into the hero's stats. UpgradeSkill counts the
 * skill, then hands its entries one by one to ChangeStats, which offers each entry to a fixed list
 * of stat families; the entry's dynamic type decides which of them takes it. A percentage is first
 * turned into an amount, from the hero's own table or from a fixed base. The skill's equip actions
 * run after its entries, so they meet the hero with the changed stats.
 */
#include "game/battle/actors/SkillStats.h"

#include "game/battle/actors/HeroActor.h"
#include "game/battle/skill/SkillData.h"
#include "game/progression/upgrades/Stats.h"

using namespace engine;

namespace game {
namespace {

/// One entry of a skill. Each method adds it to a field if the entry is of the family `Group`, and they differ in
/// what a percentage means.
class StatChange {
public:
    // Borrows both arguments, so it must not outlive the entry or the stats.
    StatChange(const SkillInfo& info, const ActorStats& stats) : _info(info), _stats(stats) {}

    /// A percentage of the hero's own table of that family; of nothing if the hero has none.
    template <class Group, class Field>
    void AddShareOfOwn(Field& field) const {
        // An entry of another family has no value here and leaves the field alone. If the hero's
        // own entry is 200, a percentage of 15 adds 200 * 15 / 100 = 30, while a plain 15 adds 15.
        if (const auto value = Value<Group>()) {
            Add(field, IsPercentage() ? OwnEntry<Group>() * *value / 100.0f : *value);
        }
    }

    /// A percentage of a fixed number.
    template <class Group, class Field>
    void AddShareOf(float base, Field& field) const {
        // A base of 1 turns a percentage of 50 into 0.5; a plain value ignores the base.
        if (const auto value = Value<Group>()) {
            Add(field, IsPercentage() ? base * *value / 100.0f : *value);
        }
    }

    /// The value as it is, even when it is called a percentage.
    template <class Group>
    void AddFlat(int& field) const {
        // An entry of another family adds 0, which leaves the field as it was.
        Add(field, Value<Group>().value_or(0.0f));
    }

private:
    template <class Group>
    static std::optional<float> EntryOf(const Group* table, int level) {
        // A missing table and a missing level both come out as empty, so callers need one test for
        // the two.
        const auto* stat = table != nullptr ? table->GetByLevel(level) : nullptr;
        return stat != nullptr ? std::optional(static_cast<float>(stat->Value)) : std::nullopt;
    }

    /// The difficulty counter may lift an opponent's hero past the end of its tables, where the last entry holds.
    template <class Group>
    float OwnEntry() const {
        const Group* table = _stats.GetStat<Group>();
        // A hero at level 12 whose table ends at level 10 reads the entry for 10. Without the cap
        // the lookup would ask for a level that the table does not have.
        return table != nullptr ? EntryOf(table, std::min(_stats.Level(), table->MaxLevel())).value_or(0.0f) : 0.0f;
    }

    template <class Group>
    std::optional<float> Value() const {
        // The cast gives null for an entry of another family, and EntryOf turns that into empty.
        // The skill's table is read at level 1 whatever the level of the hero.
        return EntryOf(dynamic_cast<const Group*>(_info.Stat.get()), 1);
    }

    bool IsPercentage() const { return _info.ModifierType == SkillModifierType::Percentage; }

    // Rounds down for each entry, and the lost fraction is not carried over: two changes of 7.5
    // add 14, not 15.
    static void Add(int& field, float change) { field += FloorToInt(change); }
    static void Add(float& field, float change) { field += change; }

    const SkillInfo& _info;
    const ActorStats& _stats;
};

void ChangeStats(const SkillInfo& info, HeroActor& hero) {
    ActorStats& stats = hero.GetActorStats();
    const StatChange change(info, stats);

    // These shares are taken from the hero's table and not from the field, so changes already
    // added to a field do not compound.
    change.AddShareOfOwn<DamageValueStatGroup>(stats.BaseDamage);
    change.AddShareOfOwn<MaxHpValueStatGroup>(stats.BaseHealth);
    change.AddShareOfOwn<RangeValueStatGroup>(stats.Range);
    change.AddShareOfOwn<AttackRangeValueStatGroup>(stats.AttackRange);
    change.AddShareOfOwn<AttackSpeedStatGroup>(stats.BaseAttackSpeed);
    change.AddShareOfOwn<MoveSpeedStatGroup>(stats.BaseMoveSpeed);
    change.AddShareOfOwn<TargetValueStatGroup>(stats.TargetCount);
    change.AddShareOfOwn<PenetrationValueStatGroup>(stats.Penetration);
    change.AddShareOfOwn<ProjectileValueStatGroup>(stats.ProjectileCount);
    change.AddShareOfOwn<CriticalValueStatGroup>(stats.CritalDamage);
    change.AddShareOfOwn<ProjectileAffectRadiusValueStatGroup>(stats.ProjectileAffectRadius);
    change.AddShareOfOwn<BulkShotProjectilesCountValueStatGroup>(stats.BulkShotProjectilesCount);
    change.AddShareOfOwn<BulkShotAngleValueStatGroup>(stats.BulkShotAngle);

    // With a base of 0 an entry marked as a percentage adds nothing to the fields that use it; a
    // plain value is added whole.
    change.AddShareOf<ProjectileOnDespawnHealChanceValueStatGroup>(0.0f, stats.ProjectileOnDespawnHealChance);
    change.AddShareOf<ProjectileOnDespawnHealDmgPercentageValueStatGroup>(
        0.0f, stats.ProjectileOnDespawnHealDmgPercentageValue);
    change.AddShareOf<TargetAlliedCreepAfterBounceChanceValueStatGroup>(0.0f,
                                                                        stats.TargetAlliedCreepAfterBounceChanceValue);
    change.AddShareOf<UnholyRangsChanceValueStatGroup>(0.0f, stats.UnholyRangsChanceValue);
    change.AddShareOf<AttackAlliedCreepsStatGroup>(0.0f, stats.AttackAlliedCreepsChanceValue);
    change.AddShareOf<FirstHitDamageMultiplierValueStatGroup>(1.0f, stats.FirstHitDamageMultiplier);
    change.AddShareOf<FirstHitAffectRadiusMultiplierValueStatGroup>(1.0f, stats.FirstHitAffectRadiusMultiplier);

    change.AddFlat<AttackCastleStatGroup>(hero.AttackCastleChance);
    change.AddFlat<HotZoneChanceStatGroup>(hero.HotZoneChance);
    change.AddFlat<ProjectileBounceStatGroup>(stats.ProjectileBounceCount);
}

} // namespace

void SkillStats::UpgradeSkill(const SkillData& skillData) {
    // A skill seen for the first time starts from 0 and so becomes 1. It is counted before its
    // effects run, so an equip action that asks IsSkillEquipped already gets true. The key is the
    // address, so two equal SkillData objects are two skills.
    ++_skillLevels[&skillData];
    ApplySkillEffects(skillData);
}

void SkillStats::ApplySkillEffects(const SkillData& skillData) {
    for (const SkillInfo& info : skillData.Skills) {
        ChangeStats(info, _heroActor);
    }
    for (const auto& action : skillData.EquipActions) {
        action->Execute(_heroActor, skillData);
    }
}

} // namespace game
