/*
 * Runs what heroes and creeps have in common in battle: health, the state machine, status effects
 * and the look of the sprites. Init readies the troop for each life, and until it has run OnUpdate
 * does nothing; after that each frame in play drives the state manager first and the status
 * effects second. Effects enter the list through ApplyStatusEffect and leave it one by one through
 * RemoveEffect or all together in OnDespawn. Tweens are filed under the troop, so that
 * SetupSprites can stop those left from an earlier life.
 */
#include "game/battle/actors/TroopActor.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTweens.h"
#include "game/battle/actors/PooledFx.h"
#include "game/battle/skill/OnHitEffect.h"
#include "game/battle/states/StateManager.h"
#include "game/battle/status_effect/StatusEffects.h"
#include "game/flow/GameFlowService.h"

using namespace engine;

namespace game {
namespace {

// How far above the troop's position its hit and death particles play, in world units.
constexpr float kFxLift = 0.5f;

// Changes the value of the colour alone. Alpha is passed on separately because HSV has no place
// for it.
void SetBrightness(SpriteRenderer& sprite, float value) {
    const Color color = sprite.GetColor();
    const Hsv hsv = color.ToHsv();
    sprite.SetColor(Color::FromHsv({hsv.hue, hsv.saturation, value}, color.a));
}

} // namespace

void TroopActor::Describe(Fields<TroopActor>& fields) {
    fields.Inherit<BaseActor>();
    fields.Add("stateManager", &TroopActor::stateManager);
    fields.Add("troopEffects", &TroopActor::troopEffects);
    fields.Add("actorSprites", &TroopActor::actorSprites);
    fields.Add("flashDuration", &TroopActor::flashDuration).AtLeast(0.0f);
    fields.Add("flashColor", &TroopActor::flashColor);
}

// The order matters. The base comes first, as the health is read from the stats, and
// ResetVisualsTintColor follows SetupSprites, which stores the template's colours in the first
// life. The flag is set last, so that no update works on a troop that is half set up.
void TroopActor::Init(const ActorData& actorData, int teamId, int level) {
    BaseActor::Init(actorData, teamId, level);
    _health = Health(GetActorStats().Health());
    // A pooled copy may still hold the override from its last life.
    _overrideProjectilePrefab = {};
    SetUpHealthBar();
    SetupSprites();
    ResetVisualsTintColor();
    stateManager->Initialize();
    _wasInitialized = true;
}

void TroopActor::OnUpdate(float deltaTime) {
    if (!IsFighting()) {
        return;
    }
    stateManager->OnUpdate(deltaTime);

    // Each effect is ticked once, in order, unless it has ended by its turn: an effect may end itself, or kill the
    // troop and so end them all. One that is added meanwhile starts with the next frame.
    if (_activeEffects.empty()) {
        return;
    }
    // Looping over the list itself would break, since RemoveEffect erases from it and a new effect
    // may make it grow. The copy also keeps an effect that removes itself alive until its OnUpdate
    // returns.
    const auto effects = _activeEffects;
    for (const auto& effect : effects) {
        if (std::ranges::find(_activeEffects, effect) != _activeEffects.end()) {
            effect->OnUpdate(deltaTime);
        }
    }
}

float TroopActor::ApplyDamage(const DamageData& damage) {
    const float applied = BaseActor::ApplyDamage(damage);
    Flash(Material::kFlashAmount, Material::kFlashColor, flashDuration);
    return applied;
}

void TroopActor::OnDespawn() {
    BaseActor::OnDespawn();
    // The list is emptied before the effects end, so an OnEnd that calls RemoveEffect finds
    // nothing there and cannot disturb this loop. The latest effect ends first, which unwinds
    // changes laid over one another from the top.
    const auto effects = std::exchange(_activeEffects, {});
    for (auto effect = effects.rbegin(); effect != effects.rend(); ++effect) {
        (*effect)->OnEnd();
    }
    // Switches off every entry, whether or not an effect had it on, so that no particles show in
    // the next life.
    for (const TroopFx& fx : troopEffects) {
        fx.SetActive(false);
    }
}

bool TroopActor::IsFighting() const {
    return _wasInitialized && Service::GameFlow().State() == GameState::Gameplay;
}

ActorState TroopActor::CurrectState() const {
    return stateManager->CurrentState()->GetActorState();
}

Template<ProjectileBase> TroopActor::ProjectilePrefab() const {
    // An empty override counts as none, so passing an empty template to OverrideProjectilePrefab
    // brings back the one from the data.
    return _overrideProjectilePrefab ? _overrideProjectilePrefab : Data()->ProjectilePrefab;
}

void TroopActor::OverrideProjectilePrefab(Template<ProjectileBase> projectilePrefab) {
    _overrideProjectilePrefab = projectilePrefab;
}

DamageData TroopActor::CreateDamage() {
    const ActorStats& stats = GetActorStats();
    // The critical damage goes into the hit as a whole number, rounded down: 150.8 becomes 150.
    return {stats.Damage(),
            stats.ProjectileAffectRadius,
            GetTransform().Position(),
            *this,
            FloorToInt(stats.CritalDamage),
            stats.FirstHitDamageMultiplier,
            stats.FirstHitAffectRadiusMultiplier};
}

void TroopActor::AddStatBuff(BuffableStatType statType, const ActorData* sourceActorData, float statMultiplier,
                             bool isStackable) {
    GetActorStats().AddStatBuff(statType, sourceActorData, statMultiplier, isStackable);
    if (statType == BuffableStatType::Health) {
        // The share is read before the maximum changes, as it would otherwise be measured against
        // the new one. A troop at 50 of 100 with a multiplier of 1.5 ends at 75 of 150. A maximum
        // that falls on a half goes to the even number: 5 * 0.5 = 2.5 gives 2.
        const float share = _health.Percent();
        _health.SetMaxHealth(RoundHalfToEven(static_cast<float>(_health.MaxHealth()) * statMultiplier));
        _health.SetHardPercentage(share);
        UpdateHealthBar();
    }
}

void TroopActor::RemoveStatBuff(BuffableStatType statType, const ActorData* sourceActorData) {
    GetActorStats().RemoveStatBuff(statType, sourceActorData);
}

void TroopActor::ApplyStatusEffect(std::shared_ptr<StatusEffect> effect) {
    // The dead are in their pool, and would bring the effect into their next life.
    if (IsDead()) {
        return;
    }
    const auto running =
        std::ranges::find_if(_activeEffects, [&effect](const auto& each) { return each->CanImprove(*effect); });
    if (running != _activeEffects.end()) {
        // The extra owner keeps the running effect alive even if Improve leads to its removal from
        // the list. The new effect is never applied or listed in this case; it just lends its
        // values.
        std::shared_ptr(*running)->Improve(*effect);
    } else {
        effect->Apply(*this);
        _activeEffects.push_back(std::move(effect));
    }
}

void TroopActor::RemoveEffect(const StatusEffect& effect) {
    // Matches by address, so another effect of the same kind stays. An effect that is no longer
    // listed is no error, which OnDespawn relies on.
    std::erase_if(_activeEffects, [&effect](const auto& each) { return each.get() == &effect; });
}

bool TroopActor::HasPoisonEffect() const {
    return std::ranges::any_of(_activeEffects, [](const auto& effect) {
        // The kind of particles is what tells poison from other damage over time.
        const auto* damageOverTime = dynamic_cast<const DamageOverTimeEffect*>(effect.get());
        return damageOverTime != nullptr && damageOverTime->GetTroopFxType() == TroopFxType::Poison;
    });
}

void TroopActor::ApplyOnHitEffects(const std::vector<LeveledHitEffect>& onHitEffects, TroopActor& damager,
                                   std::optional<Vec3> hitPoint) {
    // By index and by value: an effect may cause a death that earns the damager a skill, and so lengthens the list.
    for (std::size_t i = 0; i < onHitEffects.size(); ++i) {
        // The size is read anew in each round, so an effect gained during the loop is still
        // performed for this hit.
        const auto [asset, effect, level] = onHitEffects[i];
        if (effect->CanPerform(*this, damager)) {
            effect->Perform(*this, damager, level, hitPoint);
        }
    }
}

void TroopActor::ActivateFx(TroopFxType fxType, bool activate) {
    // Switches the first entry of that kind only.
    if (const auto fx = std::ranges::find(troopEffects, fxType, &TroopFx::FxType); fx != troopEffects.end()) {
        fx->SetActive(activate);
    }
}

void TroopActor::SetVisualsTintColor(Color color) {
    for (const Ref<SpriteRenderer>& sprite : actorSprites) {
        sprite->SetColor(color);
    }
}

void TroopActor::ResetVisualsTintColor() {
    // Counts the stored colours and not the sprites, so it does nothing before SetupSprites has
    // stored them. The two lists pair up by index, and actorSprites must therefore keep its order
    // and not shrink after the first life.
    for (std::size_t i = 0; i < _spriteColors.size(); ++i) {
        actorSprites[i]->SetColor(_spriteColors[i]);
    }
}

void TroopActor::SetVisualsBrightness(float targetVPercent) {
    for (const Ref<SpriteRenderer>& sprite : actorSprites) {
        SetBrightness(*sprite, targetVPercent);
    }
}

void TroopActor::SetVisualsBrightnessAnimated(float targetVPercent, float tweenDuration) {
    // Each sprite keeps its own starting value, so sprites of unequal brightness meet at the
    // target together. From 0.4 with a target of 80, a sprite stands at 0.6 when the progress is
    // 0.5.
    std::vector<float> from;
    from.reserve(actorSprites.size());
    for (const Ref<SpriteRenderer>& sprite : actorSprites) {
        from.push_back(sprite->GetColor().ToHsv().value);
    }
    const float to = Clamp01(targetVPercent / 100.0f);
    TweenValue(this, 0.0f, 1.0f, tweenDuration, [this, from, to](float progress) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            SetBrightness(*actorSprites[i], Lerp(from[i], to, progress));
        }
    });
}

void TroopActor::SetupSprites() {
    // A pooled copy comes back as its last life left it, so only the first life sees the template's colours.
    if (_spriteColors.empty()) {
        for (const Ref<SpriteRenderer>& sprite : actorSprites) {
            _spriteColors.push_back(sprite->GetColor());
        }
    }
    // A flash left from the last life would go on writing its amount over the zero set below, and
    // a brightness tween would spoil the colours that Init restores next.
    KillTweens(this);
    SetFlash(Material::kFlashAmount, 0.0f);
}

void TroopActor::Flash(std::string_view propertyID, std::string_view colorID, float duration) {
    for (const Ref<SpriteRenderer>& sprite : actorSprites) {
        sprite->GetMaterial().SetColor(colorID, flashColor);
    }
    SetFlash(propertyID, 1.0f);
    // With this ease the flash fades slowly at first: at half of the duration the amount is still
    // 1 - 0.25 = 0.75. The lambda keeps only a view of propertyID, so the text behind it must
    // outlive the tween, as a constant does.
    TweenValue(this, 1.0f, 0.0f, duration, [this, propertyID](float amount) {
        SetFlash(propertyID, amount);
    }).SetEase(Ease::InQuad);
}

void TroopActor::DeathFx() {
    // No parent is given, so the particles are not tied to a troop that is about to go back to its
    // pool.
    PlayPooledFx(Data()->DeathFx, GetTransform().Position() + kUp * kFxLift);
}

void TroopActor::HitFx() {
    PlayPooledFx(Data()->HitFx, GetTransform().Position() + kUp * kFxLift);
}

void TroopActor::SetFlash(std::string_view propertyID, float amount) {
    for (const Ref<SpriteRenderer>& sprite : actorSprites) {
        sprite->GetMaterial().SetFloat(propertyID, amount);
    }
}

} // namespace game
