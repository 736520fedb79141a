/*
 * Turns the saved hero names into the team that plays, and fills a new team from the configured
 * defaults. The names are kept as they come and are judged only in Team(), on which the questions
 * about equipped heroes and empty slots rest.
 */
#include "game/progression/player/PlayerService.h"

#include "game/progression/upgrades/UpgradesService.h"

using namespace engine;

namespace game {

PlayerService& Service::Player() {
    return Get<PlayerService>();
}

std::array<const HeroData*, PlayerService::kTeamSize> PlayerService::Team() const {
    std::array<const HeroData*, kTeamSize> team{};
    for (std::size_t slot = 0; slot < std::min(team.size(), _equippedHeroesName.size()); ++slot) {
        const HeroData* hero = ConfigsData::Upgrades()->GetHeroData(_equippedHeroesName[slot]);
        // The first of two equal names wins, and the others keep their places: knight, knight,
        // mage gives knight, null, mage.
        team[slot] = std::ranges::count(team, hero) == 0 ? hero : nullptr;
    }
    return team;
}

bool PlayerService::IsHeroEquipped(std::string_view heroName) const {
    return std::ranges::any_of(Team(), [&](const HeroData* hero) { return hero && hero->Name() == heroName; });
}

bool PlayerService::HasEmptySlot(int& index) const {
    const auto team = Team();
    // A repeated or unknown name counts as empty too, since the search runs over Team().
    const auto empty = std::ranges::find(team, nullptr);
    index = empty != team.end() ? static_cast<int>(empty - team.begin()) : -1;
    return index >= 0;
}

void PlayerService::UpdateHeroAtIndex(std::string heroName, int index) {
    if (index < kTeamSize && std::ssize(_equippedHeroesName) < kTeamSize) {
        // A short list is filled up first, so that setting index 2 in a list of one name lands at
        // 2. The index must not be negative, or at() throws.
        _equippedHeroesName.resize(kTeamSize);
    }
    if (index < std::ssize(_equippedHeroesName)) {
        _equippedHeroesName.at(index) = std::move(heroName);
    } else {
        _equippedHeroesName.push_back(std::move(heroName));
    }
}

std::vector<Saveable> PlayerService::SaveableProperties() {
    return {Saveable("EquippedHeroesName", _equippedHeroesName).Initializable()};
}

void PlayerService::FillInitializableProperty(const Saveable& /*property*/) {
    const auto& defaults = ConfigsData::Upgrades()->DefaultHeroes;
    _equippedHeroesName.assign(kTeamSize, "");
    for (std::size_t slot = 0; slot < std::min(_equippedHeroesName.size(), defaults.size()); ++slot) {
        if (const HeroData* hero = defaults[slot].value_or(nullptr)) {
            _equippedHeroesName[slot] = hero->Name();
            // Default heroes are also unlocked, so that the team doesn't hold a hero the player
            // lacks.
            Service::Upgrades().UnlockHero(*hero);
        }
    }
}

} // namespace game
