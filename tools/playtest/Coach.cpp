/*
 * Picks the next button to tap in the hero window by comparing levels. Advice is given one tap at
 * a time, in a fixed order: deploy a better hero, buy one for an empty slot, then upgrade the
 * team.
 */
#include "playtest/Coach.h"

#include "game/progression/player/PlayerService.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/collection/HeroCardView.h"
#include "game/ui/collection/Price.h"

using namespace game;

namespace playtest {
namespace {

int LevelOf(const HeroData* hero) {
    // An empty slot counts as level 0, so it is weaker than any hero the player owns.
    return hero != nullptr ? Service::Upgrades().GetUpgradeLevel(*hero) : 0;
}

} // namespace

int Coach::WeakestSlot() {
    const auto team = Service::Player().Team();
    return static_cast<int>(std::ranges::min_element(team, {}, LevelOf) - team.begin());
}

std::optional<Coach::Advice> Coach::Advise() const {
    auto team = Service::Player().Team();
    const HeroData* weakest = team[WeakestSlot()];
    const std::vector<const HeroData*> heroes = ConfigsData::Upgrades()->HeroDatas();
    for (const HeroData* hero : heroes) {
        // A hero of equal level stays out, or two equals could replace each other for ever.
        if (LevelOf(hero) > LevelOf(weakest) && !Service::Player().IsHeroEquipped(hero->Name())) {
            return Advice{hero, &HeroCardView::DeployButton};
        }
    }
    for (const HeroData* hero : heroes) {
        if (buysHeroes && weakest == nullptr && LevelOf(hero) == 0 && UnlockPriceOf(*hero).IsAffordable()) {
            return Advice{hero, &HeroCardView::unlockButton};
        }
    }
    // Must come after the lookup by slot number above. Being stable, it leaves heroes of equal
    // level in slot order.
    std::ranges::stable_sort(team, {}, LevelOf);
    for (const HeroData* hero : team) {
        if (upgrades && LevelOf(hero) > 0 && Service::Upgrades().CanUpgrade(hero)) {
            return Advice{hero, &HeroCardView::UpgradeButton};
        }
    }
    return std::nullopt;
}

} // namespace playtest
