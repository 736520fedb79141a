/*
 * Works out the player's health, damage multiplier and dodge from base values and the upgrades in
 * use. RefreshStats() starts from the base each time, because UpgradeStats() adds to what is there
 * and would count everything twice if run again alone.
 */
#include "game/progression/player/PlayerStats.h"

#include "engine/assets/Fields.h"
#include "game/progression/upgrades/Stats.h"
#include "game/progression/upgrades/UpgradesService.h"

using namespace engine;

namespace game {
namespace {

template <class Family, class Field>
void ApplyIfOf(const IStat* stat, Field& field) {
    if (const auto* match = dynamic_cast<const Family*>(stat)) {
        // The types of the field and of Value choose the overload, and with it the rounding.
        PlayerStats::ApplyStatValue(field, match->Value, match->GetStatApplyType());
    }
}

} // namespace

void PlayerConfig::Describe(Fields<PlayerConfig>& fields) {
    fields.Add("BaseHp", &PlayerConfig::BaseHp).Above(0);
}

void PlayerStats::ApplyStatValue(float& field, float value, StatApplyType applyType) {
    // A multiplier works on the value so far, so order counts: 100 with 0.2 and then 10 added
    // gives 130, the other way round 132.
    field += applyType == StatApplyType::Multiply ? field * value : value;
}

void PlayerStats::ApplyStatValue(int& field, float value, StatApplyType applyType) {
    auto exact = static_cast<float>(field);
    ApplyStatValue(exact, value, applyType);
    // Halves go to the even number: 3 with a multiplier of 0.5 is 4.5 and becomes 4, while 5 is
    // 7.5 and becomes 8.
    field = RoundHalfToEven(exact);
}

void PlayerStats::ApplyStatValue(int& field, int value, StatApplyType applyType) {
    // The present value plays no part here: 250 adds 2, and 50 adds nothing.
    field += applyType == StatApplyType::Multiply ? TruncateToInt(static_cast<float>(value) / 100.0f) : value;
}

void PlayerStats::RefreshStats() {
    SetBaseStats();
    UpgradeStats();
}

void PlayerStats::SetBaseStats() {
    _maxHp = ConfigsData::Player()->BaseHp;
    _damageMultiplier = 1;
    _dodge = 0.0f;
}

void PlayerStats::UpgradeStats() {
    for (const UpgradeData* owned : Service::Upgrades().GetAllUsedUpgrades()) {
        for (const IStat* stat : owned->GetCurrentStats()) {
            ApplyIfOf<MaxHpValueStat>(stat, _maxHp);
            ApplyIfOf<DamageValueStat>(stat, _damageMultiplier);
            ApplyIfOf<DodgeValueStat>(stat, _dodge);
        }
    }
}

} // namespace game
