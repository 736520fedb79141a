#pragma once

#include "engine/assets/Template.h"

namespace game {

/// Throws one point of experience from where a creep of `unitTeamId` died. The orb pops up nearby, hops to the ground,
/// rests, and is then collected by the battle. It goes with the level.
void DropExperienceOrb(const engine::Template<>& orbPrefab, engine::Vec3 origin, int unitTeamId);

} // namespace game
