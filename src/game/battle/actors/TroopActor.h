#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "game/battle/actors/BaseActor.h"
#include "game/battle/actors/TroopFx.h"
#include "game/battle/states/ActorState.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class IStatGroup;
class OnHitEffect;
class ProjectileBase;
class SkillData;
class StateManager;
class StatusEffect;

/// An on-hit effect of a hero, and how often the hero has gained it.
struct LeveledHitEffect {
    /// The skill's own effect, which is never changed: it tells which effect this is.
    std::shared_ptr<const OnHitEffect> asset;
    /// The hero's copy of it, which keeps what the hero's other effects have improved.
    std::shared_ptr<OnHitEffect> effect;
    int level = 1;
};

/// A hero or a creep: a unit with a state machine, status effects and a figure of sprites to flash and tint.
class TroopActor : public BaseActor {
public:
    static void Describe(engine::Fields<TroopActor>& fields);

    void Init(const ActorData& actorData, int teamId, int level) override;
    void OnUpdate(float deltaTime) override;

    /// Flashes even when the hit does nothing.
    float ApplyDamage(const DamageData& damage) override;
    void OnDespawn() override;

    /// Initialised, and in a battle that is not paused or over.
    bool IsFighting() const;
    ActorState CurrectState() const;

    /// Empty for a troop that strikes without a shot.
    engine::Template<ProjectileBase> ProjectilePrefab() const;
    void OverrideProjectilePrefab(engine::Template<ProjectileBase> projectilePrefab);

    /// One hit with the troop's stats as they are now.
    DamageData CreateDamage();

    /// A health buff also scales the hit points, and they stay scaled when it is removed.
    virtual void AddStatBuff(BuffableStatType statType, const ActorData* sourceActorData, float statMultiplier,
                             bool isStackable);
    virtual void RemoveStatBuff(BuffableStatType statType, const ActorData* sourceActorData);
    virtual void SkillUpgrade(const SkillData& /*skillData*/) {}
    virtual void ChangeStat(float /*changeAmount*/, const IStatGroup& /*statType*/) {}

    /// Merges it into the first running effect that will have it, or else starts it.
    void ApplyStatusEffect(std::shared_ptr<StatusEffect> effect);

    /// For an effect that has ended. The troop keeps an effect alive through every call that it makes to it.
    void RemoveEffect(const StatusEffect& effect);
    const std::vector<std::shared_ptr<StatusEffect>>& ActiveEffects() const { return _activeEffects; }
    bool HasPoisonEffect() const;

    void ApplyOnHitEffects(const std::vector<LeveledHitEffect>& onHitEffects, TroopActor& damager,
                           std::optional<engine::Vec3> hitPoint = std::nullopt);

    /// Does nothing for a kind that the troop has no particles for.
    void ActivateFx(TroopFxType fxType, bool activate);

    void SetVisualsTintColor(engine::Color color);
    void ResetVisualsTintColor();

    /// Takes the value as it is: 0 is black and 1 is full.
    void SetVisualsBrightness(float targetVPercent);

    /// Takes a percentage: 100 is full.
    void SetVisualsBrightnessAnimated(float targetVPercent, float tweenDuration);

protected:
    TroopActor() = default;

    virtual void SetupSprites();
    virtual void TargetDeadListner(IDamageReceiver& /*target*/) {}

    void Flash(std::string_view propertyID, std::string_view colorID, float duration) override;
    void DeathFx() override;
    void HitFx() override;

    engine::Ref<StateManager> stateManager;

private:
    void SetFlash(std::string_view propertyID, float amount);

    std::vector<TroopFx> troopEffects;
    std::vector<engine::Ref<engine::SpriteRenderer>> actorSprites;
    float flashDuration = 0.15f;
    engine::Color flashColor;

    std::vector<std::shared_ptr<StatusEffect>> _activeEffects;
    std::vector<engine::Color> _spriteColors;
    engine::Template<ProjectileBase> _overrideProjectilePrefab;
};

} // namespace game
