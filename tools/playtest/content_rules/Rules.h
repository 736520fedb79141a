#pragma once

#include <array>

#include "playtest/ContentCheck.h"

// What the game demands of its content beyond what a class's `Describe` can say: how assets must fit each other, and
// what would strand a player. A family of rules is one file here, and an entry in the list below. Those rules run only
// on content that loads, and without any service; the art rule reads no more than the text of the files, so it runs
// whatever else is wrong, and a picture that went missing is reported together with the one that it left unused.

namespace game {
class UpgradesConfig;
}

namespace playtest {

/// With its heroes picked out, which in the game is done by a service.
const game::UpgradesConfig& LoadUpgrades();

void CheckArt(Problems& problems);

void CheckHeroes(Problems& problems);
void CheckLevels(Problems& problems);
void CheckSkills(Problems& problems);
void CheckTrophyRoad(Problems& problems);
void CheckWindows(Problems& problems);

using Rule = void (*)(Problems&);

inline constexpr std::array kRules{
    &CheckHeroes, &CheckLevels, &CheckSkills, &CheckTrophyRoad, &CheckWindows,
};

} // namespace playtest
