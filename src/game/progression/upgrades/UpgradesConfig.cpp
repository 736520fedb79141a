/*
 * Indexes the heroes among all upgrades by name and checks the asset for faults. GetHeroData and
 * HeroDatas read only the map that Initialize fills, so it has to run before them.
 */
#include "game/progression/upgrades/UpgradesConfig.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void UpgradesConfig::Describe(Fields<UpgradesConfig>& fields) {
    fields.Add("UpgradeDatas", &UpgradesConfig::UpgradeDatas);
    fields.Add("DefaultHeroes", &UpgradesConfig::DefaultHeroes);
    fields.Check(&UpgradesConfig::FindFault);
}

void UpgradesConfig::Initialize() const {
    for (const UpgradeData* data : UpgradeDatas) {
        if (const auto* hero = dynamic_cast<const HeroData*>(data)) {
            _heroDatas[hero->Name()] = hero;
        }
    }
}

const HeroData* UpgradesConfig::GetHeroData(std::string_view heroName) const {
    const HeroData* const* hero = _heroDatas.Find(std::string(heroName));
    return hero != nullptr ? *hero : nullptr;
}

std::vector<const HeroData*> UpgradesConfig::HeroDatas() const {
    std::vector<const HeroData*> heroes;
    for (const auto& [name, hero] : _heroDatas) {
        heroes.push_back(hero);
    }
    return heroes;
}

std::string UpgradesConfig::FindFault() const {
    for (const UpgradeData* data : UpgradeDatas) {
        // The count includes data itself, so 1 is normal and 2 means a duplicate. Levels and
        // heroes are looked up by name, so two assets with one name would share an entry.
        if (std::ranges::count(UpgradeDatas, data->Name(), &UpgradeData::Name) > 1) {
            return fmt::format("two of its UpgradeDatas are named {}", data->Name());
        }
    }
    for (const std::optional<const HeroData*>& hero : DefaultHeroes) {
        // An empty slot has nothing to look for and is passed over.
        if (hero && std::ranges::count(UpgradeDatas, *hero) == 0) {
            return fmt::format("the default hero {} is not among its UpgradeDatas", (*hero)->Name());
        }
    }
    return {};
}

} // namespace game
