#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/frame/configs/ItemRarity.h"

namespace game {

class HeroActor;
class HeroData;
class SkillData;

/// The skills that one side may still take, with one entry for each copy, and those that it has taken.
class SkillPool {
public:
    using Skills = std::vector<const SkillData*>;

    /// How many skills either side is offered at a time.
    static constexpr int kOfferSize = 3;

    /// Starts over with what the heroes may have at this level of the game. What was taken before stays taken.
    void SetUp(const std::vector<engine::Ref<HeroActor>>& heroes);

    /// All the hero's skills of one rarity, whatever the level. Returns the last of them, or null.
    const SkillData* Add(const HeroData& heroData, ItemRarity rarity);

    /// The copies whose required skills have all been taken, in the pool's order.
    Skills Offerable() const;

    /// Uses up one copy.
    void Take(const SkillData& skill);

    void Clear();

    const Skills& Available() const { return _available; }
    const Skills& Selected() const { return _selected; }

private:
    void AddCopies(const SkillData& skill);

    Skills _available;
    Skills _selected;
};

} // namespace game
