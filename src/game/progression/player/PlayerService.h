#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"
#include "game/progression/player/PlayerStats.h"

namespace game {

class HeroData;

/// Keeps the player's team.
class PlayerService final : public IService, public ISaveable {
public:
    static constexpr int kTeamSize = 3;

    PlayerService() { RegisterSaveable(); }

    /// As it is saved: asset names, empty for an empty slot. A save may hold any number of any names.
    const std::vector<std::string>& EquippedHeroesName() const { return _equippedHeroesName; }
    void SetEquippedHeroesName(std::vector<std::string> names) { _equippedHeroesName = std::move(names); }

    /// As it plays: null for a slot that is empty or missing, names no hero, or repeats an earlier one.
    std::array<const HeroData*, kTeamSize> Team() const;

    bool IsHeroEquipped(std::string_view heroName) const;

    /// `index` becomes the first such slot, or -1.
    bool HasEmptySlot(int& index) const;

    /// An index past the team appends a slot. It does not save.
    void UpdateHeroAtIndex(std::string heroName, int index);

    const PlayerStats& Stats() const { return _stats; }
    void Init() { _stats.RefreshStats(); }

    std::string SaveableName() const override { return "PlayerService"; }
    std::vector<Saveable> SaveableProperties() override;
    void FillInitializableProperty(const Saveable& property) override;

private:
    std::vector<std::string> _equippedHeroesName;
    PlayerStats _stats;
};

} // namespace game
