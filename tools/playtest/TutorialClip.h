#pragma once

#include <filesystem>

#include "playtest/Session.h"

namespace playtest {

/// Launches a new player's game and films its first choice of a skill, with the tutorial's hand on the card. Saves
/// each frame, cut to the part of the screen that matters, as `<number>.png`, and returns how many there are.
int FilmSkillChoice(Session& session, const std::filesystem::path& folder);

} // namespace playtest
