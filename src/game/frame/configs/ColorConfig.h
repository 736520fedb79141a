/*
 * Holds the colours that screens have in common, filled from an asset by way of the `Describe`
 * methods. Rarity colours form a list that is searched on request, while the others are read
 * directly as public members.
 */
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "game/frame/configs/ItemRarity.h"

namespace game {

struct RarityColorData {
    static void Describe(engine::Fields<RarityColorData>& fields);

    ItemRarity Rarity = ItemRarity::Common;
    // The member has the name of its type, so the type must be written with its namespace.
    engine::Color Color;
};

struct DamageColorData {
    static void Describe(engine::Fields<DamageColorData>& fields);

    engine::Color BaseDamageColor;
    engine::Color MultiplierColor;
    engine::Color FinalDamageColor;
};

/// The colours that screens share.
class ColorConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<ColorConfig>& fields);

    /// White for a rarity that has no entry.
    engine::Color GetRarityColor(ItemRarity rarity) const;

    engine::Color immortalColor;
    engine::Color unitColor;
    // Nothing here keeps the rarities unique or complete; `GetRarityColor` copes with both cases.
    std::vector<RarityColorData> RarityColorDatas;
    engine::Color LockedColor;
    engine::Color BackgroundUnlockedColor;
    engine::Color BackgroundLockedColor;
    engine::Color DamageColor;
    // A separate group of three, independent of the single `DamageColor` above.
    DamageColorData UnitDamageTextColorData;
};

} // namespace game
