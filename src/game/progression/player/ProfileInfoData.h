#pragma once

#include <string>

namespace engine {
class Sprite;
}

namespace game {

/// What a profile card says about the player or an opponent.
struct ProfileInfoData {
    const engine::Sprite* profileIcon = nullptr;
    const engine::Sprite* countryFlagIcon = nullptr;
    std::string nameString;
    const engine::Sprite* heroIcon = nullptr;
    int trophyCount = 0;
};

} // namespace game
