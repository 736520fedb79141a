#pragma once

#include <string_view>

namespace game {

/// The values are those of the save file.
enum class CurrencyType { Coins, Gems, Trophies, XP };

constexpr std::string_view SavedName(CurrencyType /*currency*/) {
    return "_Client.Scripts.Currencies.CurrencyType";
}

} // namespace game
