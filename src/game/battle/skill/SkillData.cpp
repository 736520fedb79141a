/*
 * Tells the asset system which fields make up a skill and each of its parts, and which may be
 * missing.
 */
#include "game/battle/skill/SkillData.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "game/battle/skill/OnHitEffect.h"
#include "game/progression/upgrades/StatGroup.h"

using namespace engine;

namespace game {

void SkillInfo::Describe(Fields<SkillInfo>& fields) {
    fields.Add("ModifierType", &SkillInfo::ModifierType);
    // Both this and `HitEffect` may be null, so users of a `SkillInfo` must check each.
    fields.Add("Stat", &SkillInfo::Stat).Optional();
    fields.Add("HitEffect", &SkillInfo::HitEffect).Optional();
}

void SkillData::Describe(Fields<SkillData>& fields) {
    fields.Add("SkillName", &SkillData::SkillName);
    fields.Add("Description", &SkillData::Description);
    fields.Add("Icon", &SkillData::Icon).Optional();
    fields.Add("ItemRarity", &SkillData::ItemRarity);
    // `SkillPool` casts this to an unsigned count, where a negative number would become enormous.
    // Zero adds no copies.
    fields.Add("Amount", &SkillData::Amount).AtLeast(0);
    fields.Add("Probability", &SkillData::Probability);
    fields.Add("RequiredGameLevel", &SkillData::RequiredGameLevel);
    fields.Add("RequiredSkills", &SkillData::RequiredSkills);
    fields.Add("EquipActions", &SkillData::EquipActions);
    fields.Add("Skills", &SkillData::Skills);
}

} // namespace game
