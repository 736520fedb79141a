#pragma once

#include "engine/assets/Asset.h"
#include "game/progression/upgrades/IStat.h"

namespace game {

class PlayerConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<PlayerConfig>& fields);

    int BaseHp = 100;
};

/// The player's own numbers: a base, and what everything that they own adds. All 0 until they are refreshed.
class PlayerStats {
public:
    static void ApplyStatValue(float& field, float value, StatApplyType applyType);
    static void ApplyStatValue(int& field, float value, StatApplyType applyType);

    /// Here a multiplier adds its whole hundreds.
    static void ApplyStatValue(int& field, int value, StatApplyType applyType);

    int MaxHp() const { return _maxHp; }
    int DamageMultiplier() const { return _damageMultiplier; }
    float Dodge() const { return _dodge; }

    void RefreshStats();
    void SetBaseStats();
    void UpgradeStats();

private:
    int _maxHp = 0;
    int _damageMultiplier = 0;
    float _dodge = 0.0f;
};

} // namespace game
