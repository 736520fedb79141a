#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/progression/upgrades/HeroData.h"

namespace game {

/// Everything that has a level in the save, and a new player's team.
class UpgradesConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<UpgradesConfig>& fields);

    /// Picks the heroes out of `UpgradeDatas`. Until then it knows of none.
    void Initialize() const;

    /// Null for a name that no hero has.
    const HeroData* GetHeroData(std::string_view heroName) const;

    /// In the order of `UpgradeDatas`.
    std::vector<const HeroData*> HeroDatas() const;

    /// The first that is a `T`, or null.
    template <std::derived_from<UpgradeData> T>
    const T* GetUpgradeData() const {
        for (const UpgradeData* data : UpgradeDatas) {
            if (const T* match = dynamic_cast<const T*>(data)) {
                return match;
            }
        }
        return nullptr;
    }

    /// No two have one name.
    std::vector<const UpgradeData*> UpgradeDatas;

    /// Slot by slot; `~` leaves one empty.
    std::vector<std::optional<const HeroData*>> DefaultHeroes;

private:
    std::string FindFault() const;

    mutable engine::OrderedMap<std::string, const HeroData*> _heroDatas;
};

} // namespace game
