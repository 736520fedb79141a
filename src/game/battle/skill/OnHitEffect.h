#pragma once

#include <memory>
#include <optional>

#include "engine/assets/Template.h"
#include "game/battle/actors/TroopFx.h"

namespace game {

class TroopActor;

/// Seen from the damager.
enum class TargetType { Enemy, Allied, Both };

/// What a skill adds to a hero's hits. The skill asset's effect stays as it was loaded: each hero who gains it holds
/// a copy of its own (`Copy`), so what the effect keeps at run time, and what improves it, is that hero's alone.
class OnHitEffect : public engine::Tracked {
public:
    /// Area damage has none.
    using HitPoint = std::optional<engine::Vec3>;

    static void Describe(engine::Fields<OnHitEffect>& fields);

    /// Every field that the data sets, with the run-time values as a new effect has them until `Init`.
    std::shared_ptr<OnHitEffect> Copy() const;

    /// On a hero's own copy, when the hero gains the effect for the first time.
    virtual void Init() {}

    bool CanPerform(const TroopActor& target, const TroopActor& damager) const;

    /// After the hit's damage, so the target may be dead. `skillLevel` is how often the damager has gained the effect.
    void Perform(TroopActor& target, TroopActor& damager, int skillLevel, HitPoint hitPoint = std::nullopt);

    virtual void OnEnd() {}

    // Asked of each effect that a hero holds, about every one that it gains.
    virtual bool CanImproveWithDifferentEffect(const OnHitEffect& /*other*/) const { return false; }
    virtual void ImproveWithDifferentEffect(const OnHitEffect& /*other*/) {}

    /// A new effect with the main settings of this one; null for the kinds that cannot be cloned.
    virtual std::shared_ptr<OnHitEffect> Clone() const { return nullptr; }

    /// What the target shows while a status effect from this one sits on it.
    game::TroopFxType TroopFxType = game::TroopFxType::None;

    game::TargetType TargetType = game::TargetType::Enemy;
    engine::Template<engine::ParticleSystem> AdditionalHitFx;

protected:
    /// Does the effect's own part of `Perform`, and says whether it acted: only then does `AdditionalHitFx` play.
    virtual bool Act(TroopActor& /*target*/, TroopActor& /*damager*/, int /*skillLevel*/) { return true; }

    /// 0 never succeeds and 100 always does.
    static bool Roll(float percent);

    static bool IsLivingFoe(const TroopActor& target, const TroopActor& damager);
    static bool IsHero(const TroopActor& troop);
    static bool IsBoss(const TroopActor& troop);

    /// The factor of a value that may grow with the skill level.
    static float LevelFactor(bool scales, int skillLevel) { return scales ? static_cast<float>(skillLevel) : 1.0f; }

private:
    void SpawnAdditionalHitFx(HitPoint hitPoint) const;
};

} // namespace game
