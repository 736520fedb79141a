#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/battle/skill/SkillEquipAction.h"
#include "game/frame/configs/ItemRarity.h"

namespace engine {
class Sprite;
}

namespace game {

class IStatGroup;
class OnHitEffect;

enum class SkillModifierType { Percentage, Additive };

/// One thing that a skill does: a change of a stat, an effect for the hero's hits, or both.
struct SkillInfo {
    static void Describe(engine::Fields<SkillInfo>& fields);

    SkillModifierType ModifierType = SkillModifierType::Percentage;

    /// Its class says which stat changes, and its first entry by how much.
    std::shared_ptr<IStatGroup> Stat;

    /// Part of the asset, shared by every hero who takes the skill and never changed: each of them holds a copy of its
    /// own (`HeroActor::AddHitEffect`).
    std::shared_ptr<OnHitEffect> HitEffect;
};

/// An upgrade that a side may pick during a battle, for the hero whose `HeroSkills` list it.
class SkillData final : public engine::Asset {
public:
    static void Describe(engine::Fields<SkillData>& fields);

    std::string SkillName;
    std::string Description;
    const engine::Sprite* Icon = nullptr;
    game::ItemRarity ItemRarity = game::ItemRarity::Common;

    /// The copies that it puts into a pool, and so how often it can be taken in one battle.
    int Amount = 1;

    /// The weight of each copy in the player's draw. Less than 1 counts as 1.
    int Probability = 1;

    int RequiredGameLevel = 0;
    std::vector<const SkillData*> RequiredSkills;
    std::vector<std::shared_ptr<SkillEquipAction>> EquipActions;
    std::vector<SkillInfo> Skills;
};

} // namespace game
