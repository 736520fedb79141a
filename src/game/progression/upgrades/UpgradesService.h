#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"
#include "game/progression/upgrades/UpgradesConfig.h"

namespace game {

/// Keeps the level of everything that has one, and is the only place where levels change. Level 0 is locked.
class UpgradesService final : public IService, public ISaveable {
public:
    UpgradesService();

    /// A saved level that the asset does not have counts as the nearest that it has, and stays in the save.
    int GetUpgradeLevel(const UpgradeData& data) const;
    bool IsUnlocked(const UpgradeData& data) const { return GetUpgradeLevel(data) > 0; }

    /// The level, or "MAX"; empty for none.
    std::string GetUIUpgradeLevel(const UpgradeData* data) const;

    int GetUpgradeCost(const UpgradeData& data) const { return data.GetUpgradeCost(GetUpgradeLevel(data)); }
    int GetCurrentCost(const UpgradeData& data) const { return data.GetCurrentCost(GetUpgradeLevel(data)); }

    bool CanUpgrade(const UpgradeData* data) const;

    /// Pays, raises the level and saves, or else does nothing.
    void TryUpgrade(const UpgradeData* data);

    // These two do not save.
    void TryUpgradeToLevel(const UpgradeData* data, int targetLevel);
    void ResetUpgrade(const UpgradeData& data) { ChangeLevel(data, 0); }

    /// Those that the player has come far enough for, and can pay.
    std::vector<const UpgradeData*> GetAllAvailableUpgrades() const;
    std::vector<const UpgradeData*> GetAllUsedUpgrades() const;

    // These save, and raise no event. Unlocking never lowers a level.
    void Unlock(const UpgradeData& data);
    void UnlockHero(const HeroData& hero) { Unlock(hero); }
    void UnlockAllHeroes();
    void LockHeroBackForTutorial(const HeroData& hero);

    // The same for the first asset of a class.

    template <class T>
    bool CanUpgrade() const {
        return CanUpgrade(ConfigsData::Upgrades()->GetUpgradeData<T>());
    }

    template <class T>
    int GetUpgradeCost() const {
        const T* data = ConfigsData::Upgrades()->GetUpgradeData<T>();
        return data != nullptr ? GetUpgradeCost(*data) : UpgradeData::kNoPrice;
    }

    template <class T>
    void TryUpgrade() {
        TryUpgrade(ConfigsData::Upgrades()->GetUpgradeData<T>());
    }

    std::string SaveableName() const override { return "UpgradesService"; }
    std::vector<Saveable> SaveableProperties() override;
    void FillInitializableProperty(const Saveable& property) override;
    void ValidateProperty(const Saveable& property) override;

    engine::Event<const UpgradeData&> OnUpgradeLevelChanged;

private:
    void ChangeLevel(const UpgradeData& data, int level);
    void RaiseToFirstLevel(const UpgradeData& data);

    engine::OrderedMap<std::string, int> _upgradesLevels;
};

} // namespace game
