/*
 * Works out what a level of an upgrade costs and gives, and takes the payment for it. Callers pass
 * the current level in, except for GetCurrentStats, which asks UpgradesService. Prices and stat
 * tables are separate lists, so a level can exist in one and not in the other. Paying goes through
 * CanUpgradeToLevel and then the wallet; recording the new level is left to the caller.
 */
#include "game/progression/upgrades/UpgradeData.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/upgrades/UpgradesService.h"

using namespace engine;

namespace game {

void UpgradeData::Describe(Fields<UpgradeData>& fields) {
    fields.Add("DisplayedName", &UpgradeData::DisplayedName);
    fields.Add("UnlockAtLevel", &UpgradeData::UnlockAtLevel).AtLeast(1);
    fields.Add("icon", &UpgradeData::_icon).Optional();
    fields.Add("priceType", &UpgradeData::_priceType);
    fields.Add("initialPrice", &UpgradeData::_initialPrice);
    fields.Add("increment", &UpgradeData::_increment);
    fields.Add("pricesCount", &UpgradeData::_pricesCount);
    fields.Add("prices", &UpgradeData::_prices);
    fields.Add("Stats", &UpgradeData::Stats).NotEmpty();
}

int UpgradeData::GetCurrentCost(int currentLevel) const {
    if (_prices.empty()) {
        Log().Warning("Prices for {} are not set up", Name());
        return 0;
    }
    // Levels count from 1 and the list from 0: with three prices, level 1 reads _prices[0], level
    // 3 reads _prices[2], and 0 or 4 gives kNoPrice.
    return currentLevel >= 1 && currentLevel <= std::ssize(_prices) ? _prices[currentLevel - 1] : kNoPrice;
}

int UpgradeData::LevelCount() const {
    int longest = 0;
    for (const auto& table : Stats) {
        longest = std::max(longest, table->MaxLevel());
    }
    return longest;
}

bool UpgradeData::CanUpgradeToLevel(int currentLevel, int targetLevel) const {
    if (currentLevel >= targetLevel || targetLevel > LevelCount()) {
        return false;
    }
    const int price = GetCurrentCost(targetLevel);
    // kNoPrice is negative, so a level past the price list is refused before the wallet is asked.
    return price >= 0 && Service::Wallet().CanSpend(_priceType, price);
}

bool UpgradeData::TryUpgradeToLevel(int currentLevel, int targetLevel) const {
    return CanUpgradeToLevel(currentLevel, targetLevel) &&
           Service::Wallet().TrySpend(_priceType, GetCurrentCost(targetLevel));
}

void UpgradeData::FillPrices() {
    // Clearing first lets it run again without piling up. 100, 50 and 3 give 100, 150, 200; a
    // count of 0 leaves no prices.
    _prices.clear();
    for (int i = 0; i < _pricesCount; ++i) {
        _prices.push_back(_initialPrice + i * _increment);
    }
}

std::vector<const IStat*> UpgradeData::GetStats(int level) const {
    std::vector<const IStat*> stats;
    stats.reserve(Stats.size());
    for (const auto& table : Stats) {
        // Nulls are kept so that entry i still belongs to Stats[i]: with tables of 3 and 5 levels,
        // level 5 gives a null and then a stat.
        stats.push_back(table->GetByLevel(level));
    }
    return stats;
}

std::vector<const IStat*> UpgradeData::GetCurrentStats() const {
    return GetStats(Service::Upgrades().GetUpgradeLevel(*this));
}

std::vector<std::string> UpgradeData::GetUIValues(int currentLevel) const {
    std::vector<std::string> texts;
    for (const auto& table : Stats) {
        const StatDisplayData shown = table->GetDisplayedData(currentLevel, !IsMaxLevel(currentLevel), currentLevel);
        texts.push_back(shown.Name + shown.Value);
    }
    return texts;
}

} // namespace game
