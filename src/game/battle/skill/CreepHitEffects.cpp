/*
 * Decides on each hit whether a creep changes sides, turns to ice, takes a tint or leaves others
 * behind when it dies. Every `Act` first rules out targets that do not suit it and returns false
 * for them, which also keeps the additional hit effect from playing. Effects on living creeps go
 * through `AsChangeableCreep`; raising works on the dead instead and spawns new creeps through the
 * enemy manager. Whoever changes sides is sent to the team of the opposing castle.
 */
#include "game/battle/skill/CreepHitEffects.h"

#include "engine/assets/Fields.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/actors/EnemyActor.h"

using namespace engine;

namespace game {
namespace {

/// Turns a raised creep's picture to the camera, whose pitch it is.
constexpr float kVisualTilt = 70.0f;

/// Null for a hero, a boss and the dead.
EnemyActor* AsChangeableCreep(TroopActor& target) {
    // The cast gives null for a troop that is no `EnemyActor`, and the later tests run only if it
    // succeeded. Callers must check the result before they use it.
    auto* creep = dynamic_cast<EnemyActor*>(&target);
    return creep != nullptr && !creep->IsDead() && !creep->IsBoss() ? creep : nullptr;
}

int OtherTeam(int teamId) {
    return Service::Battle().GetOpponentCastle(teamId)->TeamId();
}

} // namespace

void ChangeTarget::Describe(Fields<ChangeTarget>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("Probability", &ChangeTarget::Probability).AtLeast(0.0f);
    fields.Add("SpeedMultiplier", &ChangeTarget::SpeedMultiplier).Above(0.0f);
    fields.Add("Color", &ChangeTarget::Color);
}

bool ChangeTarget::CanImproveWithDifferentEffect(const OnHitEffect& other) const {
    return dynamic_cast<const ChangeTargetChance*>(&other) != nullptr;
}

// `Init` overwrites `_currentProbability`, so it has to run before the first improvement or the
// gain is lost. The cast throws if `other` is not a `ChangeTargetChance`.
void ChangeTarget::ImproveWithDifferentEffect(const OnHitEffect& other) {
    _currentProbability += dynamic_cast<const ChangeTargetChance&>(other).ChanceIncrease;
}

std::shared_ptr<OnHitEffect> ChangeTarget::Clone() const {
    const auto clone = std::make_shared<ChangeTarget>();
    clone->Probability = Probability;
    return clone;
}

// The roll comes last in the condition, so no random number is drawn for the dead, for allies or
// for bosses. `_currentProbability` already holds the share of the first level, hence `skillLevel
// - 1`: with a `Probability` of 20, two gains of 2 and level 3, the chance is 24 + 20 * 2 = 64
// percent.
bool ChangeTarget::Act(TroopActor& target, TroopActor& damager, int skillLevel) {
    if (!IsLivingFoe(target, damager) || IsBoss(target) ||
        !Roll(_currentProbability + Probability * static_cast<float>(skillLevel - 1))) {
        return false;
    }
    // A hero can pass the tests above, since they ask only for a living foe that is no boss. Here
    // it drops out.
    EnemyActor* creep = AsChangeableCreep(target);
    if (creep == nullptr) {
        return false;
    }
    creep->SwitchTarget(OtherTeam(creep->TeamId()));
    creep->AddStatBuff(BuffableStatType::MoveSpeed, damager.Data(), SpeedMultiplier, /*isStackable=*/false);
    creep->SetVisualsTintColor(Color);
    return true;
}

void ChangeTargetChance::Describe(Fields<ChangeTargetChance>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("ChanceIncrease", &ChangeTargetChance::ChanceIncrease).AtLeast(0.0f);
}

void ChanceToSpawnEnemyOnDeathHitEffect::Describe(Fields<ChanceToSpawnEnemyOnDeathHitEffect>& fields) {
    using Self = ChanceToSpawnEnemyOnDeathHitEffect;
    fields.Inherit<OnHitEffect>();
    fields.Add("Probability", &Self::Probability).AtLeast(0.0f);
    fields.Add("Count", &Self::Count).AtLeast(1);
    fields.Add("ActorToSpawn", &Self::ActorToSpawn);
    fields.Add("DontAllowActorToSpawnSameActor", &Self::DontAllowActorToSpawnSameActor);
    fields.Add("Color", &Self::Color);
}

// Needs a target that this hit or an earlier one has left dead, on the other team. The chance is
// `Probability` times the level, so 30 at level 2 is 60 percent.
bool ChanceToSpawnEnemyOnDeathHitEffect::Act(TroopActor& target, TroopActor& damager, int skillLevel) {
    // Compares the kind of creep, not its origin: one of the kind `ActorToSpawn` that came in the
    // ordinary way raises nobody either. This keeps raised creeps from raising their own kind
    // again without end.
    const bool wasRaisedBefore = DontAllowActorToSpawnSameActor && target.Data() == ActorToSpawn;
    if (!target.IsDead() || target.TeamId() == damager.TeamId() || wasRaisedBefore ||
        !Roll(Probability * static_cast<float>(skillLevel))) {
        return false;
    }
    // Read first: the dead creep is in its pool, and may be the very copy that is raised.
    const Vec3 grave = target.GetTransform().Position();
    const int team = target.TeamId();
    // A fallen hero leaves nobody behind, yet the effect still counts as having acted.
    if (!IsHero(target)) {
        for (int i = 0; i < Count; ++i) {
            Raise(grave, team);
        }
    }
    return true;
}

// The creep is spawned for the dead one's team and then switched, so it ends up against the side
// that it came from. `isExtra` marks it for the enemy manager as an addition.
void ChanceToSpawnEnemyOnDeathHitEffect::Raise(Vec3 grave, int formerTeam) const {
    const Ref<EnemyActor> creep =
        Service::Battle().GetEnemyManager()->SpawnEnemy(*ActorToSpawn, grave, formerTeam, /*isExtra=*/true);
    creep->SwitchTarget(OtherTeam(formerTeam));
    Transform& visual = creep->Visual().GetTransform();
    // The picture leans 70 degrees about the right axis: forward in world angles on the player's
    // side, and by the negative angle relative to its parent on the other side.
    if (creep->IsOnPlayerSide()) {
        visual.SetEulerAngles(kRight * kVisualTilt);
    } else {
        visual.SetLocalEulerAngles(kRight * -kVisualTilt);
    }
    creep->SetVisualsTintColor(Color);
}

void IcyWhip::Describe(Fields<IcyWhip>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("IceCreepColor", &IcyWhip::IceCreepColor);
    fields.Add("IceCreepSizeMultiplier", &IcyWhip::IceCreepSizeMultiplier).Above(0.0f);
    fields.Add("IceCreepHpMultiplier", &IcyWhip::IceCreepHpMultiplier).Above(0.0f);
    fields.Add("IceCreepDmgMultiplier", &IcyWhip::IceCreepDmgMultiplier).Above(0.0f);
}

bool IcyWhip::Act(TroopActor& target, TroopActor& damager, int /*skillLevel*/) {
    EnemyActor* creep = AsChangeableCreep(target);
    // An ice creep is refused, so a second hit can neither buff it nor resize it again. The team
    // is not tested here; `CanPerform` is what compares it with `TargetType`.
    if (creep == nullptr || creep->IsIceCreep()) {
        return false;
    }
    creep->AddStatBuff(BuffableStatType::Damage, damager.Data(), IceCreepDmgMultiplier, /*isStackable=*/false);
    creep->AddStatBuff(BuffableStatType::Health, damager.Data(), IceCreepHpMultiplier, /*isStackable=*/false);
    creep->SetAsIceCreep(IceCreepColor, IceCreepSizeMultiplier);
    return true;
}

void TargetColorChange::Describe(Fields<TargetColorChange>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("Color", &TargetColorChange::Color);
}

bool TargetColorChange::Act(TroopActor& target, TroopActor& /*damager*/, int /*skillLevel*/) {
    EnemyActor* creep = AsChangeableCreep(target);
    if (creep != nullptr) {
        creep->SetVisualsTintColor(Color);
    }
    return creep != nullptr;
}

} // namespace game
