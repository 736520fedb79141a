/*
 * Runs a creep from spawn to despawn: it waits until the opposing castle is in range, chases it,
 * and strikes or shoots when its animation says so. The team decides nearly everything, from the
 * castle it attacks and the direction it walks to its marks and the way its experience is paid
 * out, so a change of team must be followed by a refresh of all these. The object is used for many
 * lives, and what one life alters is undone in Init or OnDespawn. Movement is left to AIMovement,
 * which reads the state and target kept here.
 */
#include "game/battle/actors/EnemyActor.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTweens.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/actors/AnimationRelays.h"
#include "game/battle/actors/ExperienceOrbs.h"
#include "game/battle/states/StateManager.h"
#include "game/battle/status_effect/StatusEffect.h"
#include "game/battle/weapon/Explosion.h"
#include "game/battle/weapon/ProjectileBase.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/pool/PoolsService.h"
#include "game/ui/progress_bar/ProgressBar.h"

using namespace engine;

namespace game {
namespace {

constexpr float kMuzzleHeight = 0.25f;
constexpr float kTurncoatTargetDistance = 1.5f;
constexpr Vec3 kAboutTurn{0.0f, 180.0f, 0.0f};
constexpr Vec3 kHealthBarAngles{70.0f, 180.0f, 0.0f};

} // namespace

void EnemyActor::Describe(Fields<EnemyActor>& fields) {
    fields.Inherit<TroopActor>();
    fields.Add("isBoss", &EnemyActor::isBoss);
    fields.Add("healthBarHolder", &EnemyActor::healthBarHolder);
    fields.Add("aiMovement", &EnemyActor::aiMovement);
    fields.Add("explosionPrefab", &EnemyActor::explosionPrefab);
    fields.Add("eyeObject", &EnemyActor::eyeObject);
    fields.Add("backObject", &EnemyActor::backObject);
    fields.Add("sideMark", &EnemyActor::sideMark);
    fields.Add("playerMark", &EnemyActor::playerMark);
    fields.Add("opponentMark", &EnemyActor::opponentMark);
    fields.Add("visualAnim", &EnemyActor::visualAnim);
    fields.Add("visual", &EnemyActor::visual);
    fields.Add("troopAnimatorEvents", &EnemyActor::troopAnimatorEvents);
    fields.Add("xpPrefab", &EnemyActor::_xpPrefab);
    fields.Add("healFx", &EnemyActor::healFx);
}

// The base call sets the team and the stats, which ShowSide and the movement speed then read.
// ResetSize undoes any ChangeSize of the life before.
void EnemyActor::Init(const ActorData& actorData, int teamId, int level) {
    _isDead = false;
    _isIceCreep = false;
    _currentTarget = nullptr;
    TroopActor::Init(actorData, teamId, level);
    ShowSide();
    aiMovement->Init(GetActorStats().MoveSpeed());
    ResetSize();
}

void EnemyActor::OnUpdate(float deltaTime) {
    TroopActor::OnUpdate(deltaTime);
    // Once found, a target is kept until the creep despawns or changes sides.
    if (!_currentTarget && IsFighting()) {
        SetTarget();
    }
}

void EnemyActor::ApplyHeal(int hp, bool shouldIncreaseMaxHealthWhenFull) {
    TroopActor::ApplyHeal(hp, shouldIncreaseMaxHealthWhenFull);
    healFx->Play();
}

void EnemyActor::OnDespawn() {
    TroopActor::OnDespawn();
    // Comes before the resets below, as the experience depends on where the creep is and whose it
    // was.
    SpawnXPAround();
    stateManager->SwitchState(ActorState::IDLE);
    _currentTarget = nullptr;
    _moveTarget = Vec3(0.0f);
    aiMovement->StopMoving();

    // The tweens must end before the rotation is reset, or one still running could turn the creep
    // again.
    KillTweens(GetTransform());
    KillTweens(visual->GetTransform());
    GetTransform().SetRotation(kNoRotation);
}

void EnemyActor::AddStatBuff(BuffableStatType statType, const ActorData* sourceActorData, float statMultiplier,
                             bool isStackable) {
    TroopActor::AddStatBuff(statType, sourceActorData, statMultiplier, isStackable);
    // The speed is taken from the buffed stat, so the buff has to be entered first.
    RefreshSpeedAfterChangeOf(statType);
}

void EnemyActor::RemoveStatBuff(BuffableStatType statType, const ActorData* sourceActorData) {
    TroopActor::RemoveStatBuff(statType, sourceActorData);
    RefreshSpeedAfterChangeOf(statType);
}

bool EnemyActor::IsOnPlayerSide() const {
    return TeamId() == Service::Battle().PlayerCastle()->TeamId();
}

float EnemyActor::DistanceAlongZ(const IDamageReceiver& other) const {
    return std::abs(other.GetTransform().Position().z - GetTransform().Position().z);
}

void EnemyActor::ApplyStatsMultiplier(float multiplier) {
    // Scaling by 1 would not be neutral, since ScaleStats also refills the hit points.
    if (multiplier != 1.0f) {
        ScaleStats(multiplier);
    }
}

void EnemyActor::ApplyAHLMultiplier() {
    ScaleStats(AHLMultiplier());
}

void EnemyActor::MovingTowardsPlayerCastle(bool isTrue) {
    // The holder does the turning, and the bar keeps the same local angles in both directions.
    healthBarHolder->SetLocalRotation(isTrue ? kNoRotation : FromEuler(kAboutTurn));
    if (healthBar) {
        healthBar->GetTransform().SetLocalEulerAngles(kHealthBarAngles);
    }
}

void EnemyActor::ShowSide() {
    const bool isOurs = IsOnPlayerSide();
    eyeObject->SetActive(!isOurs);
    backObject->SetActive(isOurs);
    sideMark->SetSprite(isOurs ? playerMark : opponentMark);
}

void EnemyActor::SetMoveTarget(float targetDistance) {
    const Vec3 position = GetTransform().Position();
    // With the castle 8 away and a targetDistance of 1.5, the walk is 6.5: forward for the
    // player's creeps, backward for the opponent's.
    const float walk = glm::distance(position, OpposingCastle()->GetTransform().Position()) - targetDistance;
    _moveTarget = position + kForward * (IsOnPlayerSide() ? walk : -walk);
}

void EnemyActor::SwitchTarget(int teamID) {
    if (isBoss) {
        return;
    }
    // The team changes first, because OpposingCastle, ShowSide, ApplyTeamStyle and SetMoveTarget
    // all go by it.
    _teamId = teamID;
    _currentTarget = OpposingCastle();
    ShowSide();
    ApplyTeamStyle();
    // Loops over a copy, so an effect that leaves the list in its OnEnd doesn't upset the
    // iteration.
    for (const auto& effect : std::vector(ActiveEffects())) {
        effect->OnEnd();
    }
    // It may be cutting its climb short.
    StartWalking(true);
    SetMoveTarget(kTurncoatTargetDistance);
    // RecalculatePath chooses the destination by the state, so the switch has to come before it.
    stateManager->SwitchState(ActorState::CHASE);
    aiMovement->RecalculatePath();
}

void EnemyActor::Explode(float areaRadius, float damageAmount) {
    const Vec3 position = GetTransform().Position();
    // Fractions are dropped from both the damage and the critical chance: 12.9 becomes 12.
    const DamageData damage(FloorToInt(damageAmount), areaRadius, position, *this,
                            FloorToInt(GetActorStats().CritalDamage));

    // A blast spares its damager's team, so the creep belongs to the other one for as long as it lasts.
    const int ownTeam = std::exchange(_teamId, OpposingCastle()->TeamId());
    // Gives the team back on every way out of the method, after the explosion has been triggered.
    const ScopeExit rejoin([this, ownTeam] { _teamId = ownTeam; });
    Service::Pools().Spawn(explosionPrefab, position, kNoRotation)->Trigger(damage);
}

void EnemyActor::SetAsIceCreep(Color tintColor, float sizeMultiplier) {
    _isIceCreep = true;
    ChangeSize(sizeMultiplier);
    SetVisualsTintColor(tintColor);
}

void EnemyActor::ChangeSize(float sizeMultiplier) {
    if (sizeMultiplier > 0.0f) {
        // Multiplies the present scale, so calls add up: 1.5 twice makes 2.25 times the size. Zero
        // and negative factors are ignored.
        visual->GetTransform().SetLocalScale(visual->GetTransform().LocalScale() * sizeMultiplier);
    }
}

void EnemyActor::ResetSize() {
    visual->GetTransform().SetLocalScale(_startSize);
}

void EnemyActor::StartWalking(bool canWalk) {
    if (canWalk) {
        visualAnim->SetBool("Walk", true);
    }
}

void EnemyActor::AnimateAttack() {
    visualAnim->SetTrigger("Attack");
}

void EnemyActor::OnCreate() {
    // Taken here and not in Init, which in a later life would find the size that ChangeSize left
    // behind.
    _startSize = visual->GetTransform().LocalScale();
    troopAnimatorEvents->OnAttackEvent.Add(this, &EnemyActor::DealDamageToTarget);
}

Ref<IDamageReceiver> EnemyActor::OpposingCastle() const {
    return Service::Battle().GetOpponentCastle(TeamId());
}

void EnemyActor::RefreshSpeedAfterChangeOf(BuffableStatType statType) {
    // The agent holds its own copy of the speed, which must be renewed when the stat changes. The
    // other buffable stats are worked out whenever they are read.
    if (statType == BuffableStatType::MoveSpeed) {
        aiMovement->ReassignMovementSpeed();
    }
}

// Rounds down: without buffs, a damage of 7 times 1.5 is 10.5 and becomes 10. Speeds, ranges and
// chances aren't scaled.
void EnemyActor::ScaleStats(float multiplier) {
    ScaleHealth(multiplier);
    ActorStats& stats = GetActorStats();
    stats.BaseDamage = FloorToInt(static_cast<float>(stats.Damage()) * multiplier);
    stats.BaseArmor = FloorToInt(static_cast<float>(stats.Armor()) * multiplier);
}

void EnemyActor::SetTarget() {
    // Only the distance along z counts: a creep at x 3, z 4 is 6 from a castle at x 0, z 10.
    if (const auto castle = OpposingCastle(); DistanceAlongZ(*castle) <= GetActorStats().Range) {
        // Set before the switch, because a path worked out in the CHASE state reads the target
        // without a check.
        _currentTarget = castle;
        stateManager->SwitchState(ActorState::CHASE);
    }
}

// Called by the animation through TroopAnimatorEvents, so the damage falls when the blow lands and
// not when AnimateAttack starts the swing.
void EnemyActor::DealDamageToTarget() {
    // A creep that changes sides in mid-swing has a new target, at the other end of the field.
    if (!_currentTarget || !IsFighting() || CurrectState() != ActorState::ATTACK) {
        return;
    }
    if (ProjectilePrefab()) {
        ShootAtTarget();
    } else {
        _currentTarget->ApplyDamage(CreateDamage());
        HitFx();
    }
}

void EnemyActor::ShootAtTarget() {
    const Vec3 position = GetTransform().Position();
    const Vec3 muzzle = position + GetTransform().Up() * kMuzzleHeight;
    // Keeps the creep's own x and the height of the muzzle, so that the shot flies level along the
    // lane and not towards the middle of the castle.
    const Vec3 aim(position.x, muzzle.y, _currentTarget->GetTransform().Position().z);
    Service::Pools()
        .Spawn(ProjectilePrefab(), muzzle, kNoRotation)
        ->Initialize(ShareActorStats(), std::make_shared<DamageData>(CreateDamage()), _currentTarget, aim,
                     /*penetrationCount=*/1, Normalized(aim - muzzle));
}

void EnemyActor::SpawnXPAround() {
    // A creep removed outside of play, as when the field is cleared, yields no experience.
    if (Service::GameFlow().State() != GameState::Gameplay) {
        return;
    }
    // With an Experience of 3, a creep on the player's side makes one AddXP call for 3, and one of
    // the opponent's drops three orbs where it stood.
    if (IsOnPlayerSide()) {
        Service::Battle().AddXP(Data()->Experience, TeamId());
        return;
    }
    for (int i = 0; i < Data()->Experience; ++i) {
        DropExperienceOrb(_xpPrefab, GetTransform().Position(), TeamId());
    }
}

} // namespace game
