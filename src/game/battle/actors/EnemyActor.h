#pragma once

#include "game/battle/actors/AIMovement.h"
#include "game/battle/actors/TroopActor.h"

namespace engine {
class Animator;
class Sprite;
} // namespace engine

namespace game {

class Explosion;
class TroopAnimatorEvents;

/// A creep of either side. It climbs out of its hole, walks to the opposing castle and batters it, and its death
/// feeds experience to the other side. Creeps are pooled, and each life starts from the template's values.
class EnemyActor final : public TroopActor {
public:
    static void Describe(engine::Fields<EnemyActor>& fields);

    /// The climb starts from where the creep stands, and the creep shows its side at once.
    void Init(const ActorData& actorData, int teamId, int level) override;
    void OnUpdate(float deltaTime) override;
    void ApplyHeal(int hp, bool shouldIncreaseMaxHealthWhenFull) override;
    void OnDespawn() override;
    void AddStatBuff(BuffableStatType statType, const ActorData* sourceActorData, float statMultiplier,
                     bool isStackable) override;
    void RemoveStatBuff(BuffableStatType statType, const ActorData* sourceActorData) override;

    bool IsBoss() const { return isBoss; }
    bool IsIceCreep() const { return _isIceCreep; }
    AIMovement& GetAIMovement() const { return *aiMovement; }
    engine::GameObject& EyeObject() const { return *eyeObject; }
    engine::GameObject& Visual() const { return *visual; }

    /// The ground under the creep, which shows its side.
    const engine::SpriteRenderer& SideMark() const { return *sideMark; }

    /// The opposing castle, once it is in range.
    engine::Ref<IDamageReceiver> CurrentTarget() const { return _currentTarget; }
    engine::Vec3 MoveTarget() const { return _moveTarget; }

    bool IsOnPlayerSide() const;

    /// How a creep measures its ranges, since the castle is as wide as the field.
    float DistanceAlongZ(const IDamageReceiver& other) const;

    // Both multiply health, damage and armour, rounding down.
    void ApplyStatsMultiplier(float multiplier);
    void ApplyAHLMultiplier();

    /// Turns the health bar so that it reads the right way round.
    void MovingTowardsPlayerCastle(bool isTrue);

    /// The opponent's creeps walk down the screen and show their faces. The player's show their backs. Each side
    /// has its own mark on the ground, so that the sides differ by more than their direction.
    void ShowSide();

    /// Ends the walk straight along z, after the distance to the opposing castle less `targetDistance`.
    void SetMoveTarget(float targetDistance);

    /// Changes sides, sheds all status effects and makes for the other castle. A boss does not.
    void SwitchTarget(int teamID);

    /// A blast that hurts the creep's own side.
    void Explode(float areaRadius, float damageAmount);

    void SetAsIceCreep(engine::Color tintColor, float sizeMultiplier);

    /// Ignores a multiplier that is not above 0.
    void ChangeSize(float sizeMultiplier);
    void ResetSize();

    /// Nothing stops the walking animation, so false is ignored.
    void StartWalking(bool canWalk);
    void AnimateAttack();

private:
    void OnCreate() override;

    engine::Ref<IDamageReceiver> OpposingCastle() const;
    void RefreshSpeedAfterChangeOf(BuffableStatType statType);
    void ScaleStats(float multiplier);
    void SetTarget();
    void DealDamageToTarget();
    void ShootAtTarget();
    void SpawnXPAround();

    bool isBoss = false;
    engine::Ref<engine::Transform> healthBarHolder;
    engine::Ref<AIMovement> aiMovement;
    engine::Template<Explosion> explosionPrefab;
    engine::Ref<engine::GameObject> eyeObject;
    engine::Ref<engine::GameObject> backObject;
    engine::Ref<engine::SpriteRenderer> sideMark;
    const engine::Sprite* playerMark = nullptr;
    const engine::Sprite* opponentMark = nullptr;
    engine::Ref<engine::Animator> visualAnim;
    engine::Ref<engine::GameObject> visual;
    engine::Ref<TroopAnimatorEvents> troopAnimatorEvents;
    engine::Template<> _xpPrefab;
    engine::Ref<engine::ParticleSystem> healFx;

    bool _isIceCreep = false;
    engine::Ref<IDamageReceiver> _currentTarget;
    engine::Vec3 _moveTarget{0.0f};
    engine::Vec3 _startSize{0.0f};
};

} // namespace game
