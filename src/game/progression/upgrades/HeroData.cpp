/*
 * Declares a hero's fields on top of those of ActorData, which in turn bring in those of
 * UpgradeData.
 */
#include "game/progression/upgrades/HeroData.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "game/battle/skill/SkillData.h"

using namespace engine;

namespace game {

void HeroData::Describe(Fields<HeroData>& fields) {
    fields.Inherit<ActorData>();
    // Both pictures may be missing, so a screen has to expect null.
    fields.Add("HeroFullImage", &HeroData::HeroFullImage).Optional();
    fields.Add("WeaponIcon", &HeroData::WeaponIcon).Optional();
    fields.Add("UnlockByCoinsPrice", &HeroData::UnlockByCoinsPrice).AtLeast(0);
    fields.Add("UnlockByGemsPrice", &HeroData::UnlockByGemsPrice).AtLeast(0);
    fields.Add("Description", &HeroData::Description);
    fields.Add("Rarity", &HeroData::Rarity);
    // Zero is allowed for both delays and means no pause; only negative times are refused.
    fields.Add("DelayBetweenProjectiles", &HeroData::DelayBetweenProjectiles).AtLeast(0.0f);
    fields.Add("DelayBetweenProjectileTargets", &HeroData::DelayBetweenProjectileTargets).AtLeast(0.0f);
    fields.Add("HeroSkills", &HeroData::HeroSkills);
}

} // namespace game
