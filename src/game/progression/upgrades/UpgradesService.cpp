/*
 * Owns the map from asset name to level and carries out upgrades and unlocks on it. An upgrade is
 * checked and paid for in UpgradeData, then ChangeLevel stores the level and raises the event.
 * Unlocks and the tutorial lock write to the map directly. Readers go through GetUpgradeLevel,
 * which bounds the stored number.
 */
#include "game/progression/upgrades/UpgradesService.h"

#include "game/frame/saves/SaveService.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/upgrades/UpgradeData.h"

using namespace engine;

namespace game {

UpgradesService& Service::Upgrades() {
    return Get<UpgradesService>();
}

UpgradesService::UpgradesService() {
    RegisterSaveable();
    // UnlockAllHeroes relies on this call, since HeroDatas is empty until the config has picked
    // out its heroes.
    ConfigsData::Upgrades()->Initialize();
}

int UpgradesService::GetUpgradeLevel(const UpgradeData& data) const {
    const int* level = _upgradesLevels.Find(data.Name());
    // With 5 levels a stored 7 reads as 5 and a stored -2 as 0; a name that is not in the map also
    // reads as 0.
    return level != nullptr ? std::clamp(*level, 0, data.LevelCount()) : 0;
}

std::string UpgradesService::GetUIUpgradeLevel(const UpgradeData* data) const {
    if (data == nullptr) {
        return {};
    }
    const int level = GetUpgradeLevel(*data);
    return data->IsMaxLevel(level) ? std::string(UpgradeData::kMaxLevelText) : std::to_string(level);
}

bool UpgradesService::CanUpgrade(const UpgradeData* data) const {
    return data != nullptr && data->CanUpgradeToNextLevel(GetUpgradeLevel(*data));
}

void UpgradesService::TryUpgrade(const UpgradeData* data) {
    if (CanUpgrade(data)) {
        TryUpgradeToLevel(data, GetUpgradeLevel(*data) + 1);
        // Comes after the level is in the map, so that the save holds the new one.
        Service::Save().SaveGame(kDefaultSave);
    }
}

void UpgradesService::TryUpgradeToLevel(const UpgradeData* data, int targetLevel) {
    if (data != nullptr && data->TryUpgradeToLevel(GetUpgradeLevel(*data), targetLevel)) {
        ChangeLevel(*data, targetLevel);
    }
}

std::vector<const UpgradeData*> UpgradesService::GetAllAvailableUpgrades() const {
    // A copy, so that erasing leaves the config's own list whole.
    std::vector<const UpgradeData*> available = ConfigsData::Upgrades()->UpgradeDatas;
    std::erase_if(available, [this](const UpgradeData* data) {
        // An upgrade at its top level drops out too, because CanUpgrade finds no next level.
        return data->UnlockAtLevel > Service::Level().CurrentLevelNo() || !CanUpgrade(data);
    });
    return available;
}

std::vector<const UpgradeData*> UpgradesService::GetAllUsedUpgrades() const {
    std::vector<const UpgradeData*> used = ConfigsData::Upgrades()->UpgradeDatas;
    std::erase_if(used, [this](const UpgradeData* data) { return !IsUnlocked(*data); });
    return used;
}

void UpgradesService::Unlock(const UpgradeData& data) {
    RaiseToFirstLevel(data);
    Service::Save().SaveGame(kDefaultSave);
}

void UpgradesService::UnlockAllHeroes() {
    for (const HeroData* hero : ConfigsData::Upgrades()->HeroDatas()) {
        RaiseToFirstLevel(*hero);
    }
    Service::Save().SaveGame(kDefaultSave);
}

void UpgradesService::LockHeroBackForTutorial(const HeroData& hero) {
    _upgradesLevels[hero.Name()] = 0;
    Service::Save().SaveGame(kDefaultSave);
}

std::vector<Saveable> UpgradesService::SaveableProperties() {
    return {Saveable("UpgradesLevels", _upgradesLevels).Initializable().Validatable()};
}

void UpgradesService::FillInitializableProperty(const Saveable& property) {
    _upgradesLevels.Clear();
    ValidateProperty(property);
}

void UpgradesService::ValidateProperty(const Saveable& /*property*/) {
    for (const UpgradeData* data : ConfigsData::Upgrades()->UpgradeDatas) {
        // Only names in the config are visited, so an entry for any other name stays as it is.
        _upgradesLevels.TryAdd(data->Name(), 0);
    }
}

void UpgradesService::ChangeLevel(const UpgradeData& data, int level) {
    _upgradesLevels[data.Name()] = level;
    // Raised after the write, so that a listener that reads the level gets the new one.
    OnUpgradeLevelChanged.Raise(data);
}

void UpgradesService::RaiseToFirstLevel(const UpgradeData& data) {
    int& level = _upgradesLevels[data.Name()];
    level = std::max(level, 1);
}

} // namespace game
