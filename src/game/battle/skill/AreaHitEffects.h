#pragma once

#include "game/battle/skill/OnHitEffect.h"

// The effects that leave an area on the ground. Their percentages are fractions.

namespace game {

class HotZoneArea;
class IcePoolArea;

/// Leaves a pool of ice under a living foe.
class IcePool final : public OnHitEffect {
public:
    static void Describe(engine::Fields<IcePool>& fields);

    void Init() override { _damagePerSecond = 0.0f; }
    bool CanImproveWithDifferentEffect(const OnHitEffect& other) const override;
    void ImproveWithDifferentEffect(const OnHitEffect& other) override;

    float CreepSlowDownPercent = 0.0f;
    float HeroSlowDownPercent = 0.0f;
    engine::Template<IcePoolArea> IcePoolPrefab;
    float Duration = 0.0f;

private:
    bool Act(TroopActor& target, TroopActor& damager, int skillLevel) override;

    float _damagePerSecond = 0.0f;
};

/// Adds damage to each `IcePool` that the hero already has.
class IcePoolChange final : public OnHitEffect {
public:
    static void Describe(engine::Fields<IcePoolChange>& fields);

    float DamagePerSecond = 0.2f;
};

/// What the hero's `HotZoneProjectile` leaves where it lands. It does nothing on a hit.
class HotZone final : public OnHitEffect {
public:
    static void Describe(engine::Fields<HotZone>& fields);

    void SpawnHotZone(engine::Vec3 spawnPos) const;

    float CreepSpeedBoostPercent = 0.0f;
    engine::Template<HotZoneArea> HotZonePrefab;
    float Duration = 0.0f;
};

} // namespace game
