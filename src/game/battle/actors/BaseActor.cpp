/*
 * Carries a unit through one life: Init gives it stats, ApplyDamage and ApplyHeal move its hit
 * points, and EndLife closes it. Damage leads to death through the virtual Die, and both ways of
 * dying meet in EndLife, which runs once a life. The health bar follows along and is hidden until
 * damage or healing shows it.
 */
#include "game/battle/actors/BaseActor.h"

#include "engine/assets/Fields.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/GameConfig.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/pool/PoolsService.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelService.h"
#include "game/ui/feedback/FeedbackConfig.h"
#include "game/ui/hud/DamageView.h"
#include "game/ui/progress_bar/EntityHealthViewSeparator.h"
#include "game/ui/progress_bar/EntityHealthViewStyle.h"
#include "game/ui/progress_bar/ProgressBar.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

constexpr int kOverkill = 100;
constexpr float kDamageTextLift = 0.25f;

} // namespace

void BaseActor::Describe(Fields<BaseActor>& fields) {
    fields.Add("showHealthbar", &BaseActor::showHealthbar);
    fields.Add("healthBar", &BaseActor::healthBar).Optional();
    fields.Add("healthBarSeparator", &BaseActor::healthBarSeparator).Optional();
    // SetUpHealthBar uses the separator without a check whenever there is a bar.
    fields.Check([](const BaseActor& actor) -> std::string {
        return actor.healthBar && !actor.healthBarSeparator ? "a healthBar needs its healthBarSeparator" : "";
    });
}

// Leaves _isDead and _health as they were; EnemyActor, for one, clears _isDead itself before it
// calls up to here.
void BaseActor::Init(const ActorData& actorData, int teamId, int level) {
    _teamId = teamId;
    _level = level;
    _data = &actorData;
    // A new object for each life, so that a shot which still shares the old one keeps the numbers
    // it was fired with.
    _actorStats = std::make_shared<ActorStats>(*this, actorData);
    _actorStats->UpdateStats();
}

float BaseActor::ApplyDamage(const DamageData& damage) {
    if (_isDead || _isImmortal) {
        return 0.0f;
    }
    // Rolled once and kept, because a second call could disagree and give the text the wrong
    // colour.
    const bool isCritical = damage.IsCritical();
    const float factor = isCritical ? ConfigsData::GameConfig()->CriticalDamageMultiplier : 1.0f;
    // With a multiplier of 1.5, a critical hit of 25 makes 37.5, cut to 37. Armour of 10 leaves
    // 27, and a unit with 12 hit points loses 12. The text then shows 27, while the event and the
    // caller get 12.
    const int fullDamage = TruncateToInt(factor * static_cast<float>(damage.DamageValue()));
    const int targetDamage = std::max(fullDamage - _actorStats->Armor(), 0);
    const int applied = std::min(targetDamage, _health.CurrentHealth());

    _health.ApplyDamage(applied);
    OnDamageTaken.Raise(*this, static_cast<float>(applied));
    if (_health.IsDead()) {
        Die();
    } else if (showHealthbar) {
        SetHealthBarShown(true);
        UpdateHealthBar();
    }
    if (targetDamage >= 1) {
        ShowDamageText(damage, targetDamage, isCritical);
    }
    return static_cast<float>(applied);
}

void BaseActor::Kill() {
    // The hit takes the usual way, so armour is subtracted from it and an immortal unit survives.
    // The surplus makes up for armour of up to kOverkill: 30 hit points give a hit of 130, of
    // which armour of 100 leaves 30.
    ApplyDamage(DamageData(_health.CurrentHealth() + kOverkill, 0.0f, GetTransform().Position(), *this));
}

void BaseActor::ApplyHeal(int hp, bool shouldIncreaseMaxHealthWhenFull) {
    if (!_isDead) {
        _health.ApplyHeal(hp, shouldIncreaseMaxHealthWhenFull);
        SetHealthBarShown(true);
        UpdateHealthBar();
    }
}

void BaseActor::Die() {
    EndLife(&BaseActor::DeathFx);
}

void BaseActor::Suicide() {
    EndLife(&BaseActor::HitFx);
}

float BaseActor::AHLMultiplier() {
    return ConfigsData::GameConfig()->GrowthAt(Service::Battle().PlayerCastle()->AHL());
}

void BaseActor::ShowDamageText(const DamageData& /*damage*/, int targetDamage, bool wasCritical) {
    const Transform& anchor = healthBar ? healthBar->GetTransform() : GetTransform();
    const FeedbackConfig& feedback = *ConfigsData::Feedbacks();

    const Ref<DamageView> view = Service::UI().ShowDamage(GetTransform(), targetDamage, /*stackDamage=*/false);
    view->GetTransform().SetParent(Service::Level().CurrentLevelContainer()->GetTransform());
    view->GetTransform().SetPosition(anchor.Position() + kUp * kDamageTextLift);
    view->Setup(/*flyDirection=*/1);
    view->SetTextColor(wasCritical ? feedback.CriticalDamageColor : feedback.NormalDamageColor);
}

void BaseActor::ScaleHealth(float multiplier) {
    _actorStats->BaseHealth = FloorToInt(static_cast<float>(_actorStats->Health()) * multiplier);
    // The new maximum has to be in place before the refill, which goes up to it.
    _health.SetMaxHealth(_actorStats->Health());
    _health.Reset();
}

void BaseActor::SetUpHealthBar() {
    if (healthBar) {
        healthBarSeparator->SetHp(_health.MaxHealth());
        ApplyTeamStyle();
        SetHealthBarShown(false);
    }
}

void BaseActor::ApplyTeamStyle() {
    if (const auto style = healthBar ? healthBar->Object().GetComponent<EntityHealthViewStyle>() : nullptr) {
        style->ApplyStyle(_teamId);
    }
}

void BaseActor::UpdateHealthBar() {
    if (healthBar) {
        healthBar->UpdateProgressTo(_health.Percent()).Forget();
    }
}

void BaseActor::SetHealthBarShown(bool isShown) {
    if (healthBar) {
        healthBar->Object().SetActive(isShown);
    }
}

// The effect comes as a member pointer to a virtual method, so a subclass's override is what
// plays.
void BaseActor::EndLife(void (BaseActor::*playFx)()) {
    if (_isDead) {
        return;
    }
    SetHealthBarShown(false);
    (this->*playFx)();
    // Set before the event, so that listeners see a dead unit and one that kills it again runs
    // into the check above. Despawning comes last, because OnDespawn clears state that listeners
    // may still read.
    _isDead = true;
    OnDeath.Raise(*this);
    Service::Pools().Despawn(*this);
}

} // namespace game
