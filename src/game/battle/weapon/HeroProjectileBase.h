#pragma once

#include "game/battle/weapon/ProjectileBase.h"

namespace game {

/// A hero's straight shot. It is either for creeps or for the castle, may bounce from one creep to the next, and ends
/// at the middle line when it is aimed at a foe's creep.
class HeroProjectileBase final : public ProjectileBase {
public:
    static void Describe(engine::Fields<HeroProjectileBase>& fields);

    bool TargetIsCastle() const { return _targetIsCastle; }
    bool HasAlreadyBounced() const { return _bouncesLeft != _bouncesAtLaunch; }
    void BreakBouncingCycle() { _bouncesLeft = 0; }

    bool CanDamage(const IDamageReceiver& target) const override;

private:
    void Launch(engine::Vec3 targetPosition) override;
    void Movement(float deltaTime) override;
    void ShowHit(int reducePenetrationCount) override;
    bool TryBounce() override;

    void SpawnCastleHitFx();
    engine::Ref<IDamageReceiver> FindBounceTarget();

    engine::Template<engine::ParticleSystem> castleHitFx;

    bool _isPlayerProjectile = false;
    bool _targetIsCastle = false;
    int _bouncesAtLaunch = 0;
    int _bouncesLeft = 0;
};

} // namespace game
