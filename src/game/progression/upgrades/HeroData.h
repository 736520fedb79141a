#pragma once

#include "game/frame/configs/ItemRarity.h"
#include "game/progression/upgrades/ActorData.h"

namespace game {

class SkillData;

class HeroData final : public ActorData {
public:
    static void Describe(engine::Fields<HeroData>& fields);

    const engine::Sprite* HeroFullImage = nullptr;
    const engine::Sprite* WeaponIcon = nullptr;
    int UnlockByCoinsPrice = 0;
    int UnlockByGemsPrice = 0;
    std::string Description;
    ItemRarity Rarity = ItemRarity::Common;

    /// Seconds between the shots of one attack, and between its targets.
    float DelayBetweenProjectiles = 0.1f;
    float DelayBetweenProjectileTargets = 0.0f;

    std::vector<const SkillData*> HeroSkills;
};

} // namespace game
