#pragma once

#include <map>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/progression/upgrades/ActorData.h"

namespace game {

class BaseActor;

/// The numbers of one life of one unit. Skills and wave multipliers write the fields; buffs multiply five of them.
class ActorStats {
public:
    enum class BuffableStatType { MoveSpeed, AttackSpeed, Armor, Damage, Health };

    ActorStats(BaseActor& actor, const ActorData& data);

    /// Reads the asset's tables: damage at the unit's level, everything else at level 1.
    void UpdateStats();

    int Health() const { return GetBuffedStatValue(BaseHealth, BuffableStatType::Health); }
    int Damage() const { return GetBuffedStatValue(BaseDamage, BuffableStatType::Damage); }
    int Armor() const { return GetBuffedStatValue(BaseArmor, BuffableStatType::Armor); }
    float MoveSpeed() const { return GetBuffedStatValue(BaseMoveSpeed, BuffableStatType::MoveSpeed); }
    float AttackSpeed() const { return GetBuffedStatValue(BaseAttackSpeed, BuffableStatType::AttackSpeed); }
    int Level() const;

    /// The asset's table of that class, or null.
    template <class T>
    const T* GetStat() const {
        return _data->GetCurrentStat<T>();
    }

    float GetBuffedStatValue(float baseValue, BuffableStatType statType) const;
    int GetBuffedStatValue(int baseValue, BuffableStatType statType) const;

    /// All units of one asset count as one source. Its next buff replaces its last, unless it is stackable.
    void AddStatBuff(BuffableStatType statType, const ActorData* sourceActorData, float statMultiplier,
                     bool isStackable);
    void RemoveStatBuff(BuffableStatType statType, const ActorData* sourceActorData);

    int BaseHealth = 0;
    int BaseDamage = 0;
    int BaseArmor = 0;
    float Range = 0.0f;           ///< From how far a creep makes for the castle.
    float BaseAttackSpeed = 1.0f; ///< Attacks a second.
    float BaseMoveSpeed = 1.0f;
    float AttackRange = 0.0f;
    float CritalDamage = 0.0f; ///< The chance of a critical hit, in percent.
    int TargetCount = 1;
    int Penetration = 0;
    int ProjectileCount = 1; ///< Shots in a row at each target.
    float ProjectileAffectRadius = 0.0f;
    int ProjectileBounceCount = 0;
    int ProjectileOnDespawnHealChance = 0;
    int ProjectileOnDespawnHealDmgPercentageValue = 0;
    int BulkShotProjectilesCount = 1; ///< Projectiles in the fan of one shot.
    float BulkShotAngle = 0.0f;
    float TargetAlliedCreepAfterBounceChanceValue = 0.0f;
    float UnholyRangsChanceValue = 0.0f;
    float AttackAlliedCreepsChanceValue = 0.0f;
    float FirstHitDamageMultiplier = 1.0f;
    float FirstHitAffectRadiusMultiplier = 1.0f;

private:
    engine::Ref<BaseActor> _actor;
    const ActorData* _data;
    std::map<BuffableStatType, engine::OrderedMap<const ActorData*, float>> _statsBuffs;
};

using BuffableStatType = ActorStats::BuffableStatType;

} // namespace game
