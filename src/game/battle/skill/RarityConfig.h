#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "game/frame/configs/ItemRarity.h"

namespace engine {
class Sprite;
}

namespace game {

struct RarityData {
    static void Describe(engine::Fields<RarityData>& fields);

    ItemRarity Rarity = ItemRarity::Common;
    std::string Name;
    float Probability = 0.0f;
    engine::Color BuyButtonHeaderColor;
    engine::Color BuyButtonBackgroundColor;
    const engine::Sprite* GridItemBackground = nullptr;
};

/// How each rarity is named and coloured where things are for sale.
class RarityConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<RarityConfig>& fields);

    /// The first of that rarity, or null.
    const RarityData* GetRarityData(ItemRarity rarity) const;

    std::vector<RarityData> Rarities;
};

} // namespace game
