#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/progression/currencies/CurrencyType.h"
#include "game/progression/upgrades/IStat.h"

namespace game {

/// Something that has levels, each with a price and stats. It is known everywhere by its asset name, and holds no
/// level itself: `UpgradesService` does, where 0 is locked.
class UpgradeData : public engine::Asset {
public:
    /// The price of a level past the end of the list. Such a level cannot be bought.
    static constexpr int kNoPrice = -1;

    /// Stands where the level or the price would, once there is no higher level.
    static constexpr std::string_view kMaxLevelText = "MAX";

    static void Describe(engine::Fields<UpgradeData>& fields);

    const engine::Sprite* Icon() const { return _icon; }
    CurrencyType PriceType() const { return _priceType; }
    const std::vector<int>& Prices() const { return _prices; }

    /// The price of reaching that level; 0, and a warning, if there are no prices at all.
    int GetCurrentCost(int currentLevel) const;
    int GetUpgradeCost(int currentLevel) const { return GetCurrentCost(currentLevel + 1); }

    /// The length of its longest table.
    int LevelCount() const;

    virtual bool IsMaxLevel(int currentLevel) const { return currentLevel >= LevelCount(); }

    /// Counted from 0.
    virtual int GetMaxLevel() const { return LevelCount() - 1; }

    virtual bool CanUpgradeToNextLevel(int currentLevel) const {
        return CanUpgradeToLevel(currentLevel, currentLevel + 1);
    }
    virtual bool CanUpgradeToLevel(int currentLevel, int targetLevel) const;

    // These only pay, and only the price of the level that is reached.
    bool TryUpgrade(int currentLevel) const { return TryUpgradeToLevel(currentLevel, currentLevel + 1); }
    bool TryUpgradeToLevel(int currentLevel, int targetLevel) const;

    virtual void OnUpgradeFunction(int /*prevLevel*/, int /*newLevel*/) const {}

    /// Replaces the prices with `pricesCount` of them, from `initialPrice` in steps of `increment`.
    void FillPrices();

    /// Its first table of that class, or null.
    template <std::derived_from<IStatGroup> T>
    const T* GetCurrentStat() const {
        for (const auto& table : Stats) {
            if (const T* match = dynamic_cast<const T*>(table.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// One for each table, null where it lacks the level.
    std::vector<const IStat*> GetStats(int level) const;
    std::vector<const IStat*> GetCurrentStats() const;

    /// For each table its name and what the next level adds, or at the top its value.
    std::vector<std::string> GetUIValues(int currentLevel) const;

    std::string DisplayedName;
    int UnlockAtLevel = 1;
    std::vector<std::shared_ptr<IStatGroup>> Stats;

private:
    const engine::Sprite* _icon = nullptr;
    CurrencyType _priceType = CurrencyType::Coins;
    int _initialPrice = 0;
    int _increment = 0;
    int _pricesCount = 0;
    std::vector<int> _prices;
};

} // namespace game
