/*
 * Describes the shared colours to the asset system and looks up the colour of a rarity. The nested
 * `RarityColorData` and `DamageColorData` have descriptions of their own, which cover the entries
 * of the list and the group of damage text colours.
 */
#include "game/frame/configs/ColorConfig.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void RarityColorData::Describe(Fields<RarityColorData>& fields) {
    // Both halves of an entry are required: a rarity left out would otherwise pass for `Common`,
    // the member's default.
    fields.Add("Rarity", &RarityColorData::Rarity).Required();
    fields.Add("Color", &RarityColorData::Color).Required();
}

void DamageColorData::Describe(Fields<DamageColorData>& fields) {
    fields.Add("BaseDamageColor", &DamageColorData::BaseDamageColor);
    fields.Add("MultiplierColor", &DamageColorData::MultiplierColor);
    fields.Add("FinalDamageColor", &DamageColorData::FinalDamageColor);
}

void ColorConfig::Describe(Fields<ColorConfig>& fields) {
    fields.Add("immortalColor", &ColorConfig::immortalColor);
    fields.Add("unitColor", &ColorConfig::unitColor);
    fields.Add("RarityColorDatas", &ColorConfig::RarityColorDatas);
    fields.Add("LockedColor", &ColorConfig::LockedColor);
    fields.Add("BackgroundUnlockedColor", &ColorConfig::BackgroundUnlockedColor);
    fields.Add("BackgroundLockedColor", &ColorConfig::BackgroundLockedColor);
    fields.Add("DamageColor", &ColorConfig::DamageColor);
    fields.Add("UnitDamageTextColorData", &ColorConfig::UnitDamageTextColorData);
}

Color ColorConfig::GetRarityColor(ItemRarity rarity) const {
    // A linear search in the order of the asset, so of two entries for one rarity the first wins.
    const auto found = std::ranges::find(RarityColorDatas, rarity, &RarityColorData::Rarity);
    return found != RarityColorDatas.end() ? found->Color : kWhite;
}

} // namespace game
