/*
 * Describes the data of each rarity and finds the entry for a given one by walking the list in
 * order.
 */
#include "game/battle/skill/RarityConfig.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace game {

void RarityData::Describe(Fields<RarityData>& fields) {
    fields.Add("Rarity", &RarityData::Rarity).Required();
    fields.Add("Name", &RarityData::Name);
    fields.Add("Probability", &RarityData::Probability);
    fields.Add("BuyButtonHeaderColor", &RarityData::BuyButtonHeaderColor);
    fields.Add("BuyButtonBackgroundColor", &RarityData::BuyButtonBackgroundColor);
    fields.Add("GridItemBackground", &RarityData::GridItemBackground).Optional();
}

void RarityConfig::Describe(Fields<RarityConfig>& fields) {
    fields.Add("Rarities", &RarityConfig::Rarities);
}

// The pointer leads into `Rarities` itself, so it holds only while that vector is unchanged.
// Callers must expect null for a rarity that the config does not list.
const RarityData* RarityConfig::GetRarityData(ItemRarity rarity) const {
    const auto found = std::ranges::find(Rarities, rarity, &RarityData::Rarity);
    return found != Rarities.end() ? &*found : nullptr;
}

} // namespace game
