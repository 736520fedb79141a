#pragma once

namespace game {

class DamageData;

/// A way to spread one hit over several units. Making one deals the damage.
class BaseDamageDealer {
protected:
    explicit BaseDamageDealer(const DamageData& /*data*/) {}
};

/// Hurts the creeps around the hit's target point that are not of the damager's team, with a hero's on-hit effects.
/// Castles and heroes are safe from it.
class ExplosionDamageDealer final : public BaseDamageDealer {
public:
    explicit ExplosionDamageDealer(const DamageData& data);
};

} // namespace game
