#pragma once

namespace game {

// The asset names of the shipped heroes, under the names that players know them by.
inline constexpr const char* kWren = "HeroArcherData";
inline constexpr const char* kEmber = "HeroFireData";
inline constexpr const char* kIsolde = "HeroSnowWidowData";
inline constexpr const char* kMorwen = "HeroWitchData";
inline constexpr const char* kBram = "HeroBoomerangData";
inline constexpr const char* kTock = "HeroBomberData";

} // namespace game
