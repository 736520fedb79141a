/*
 * Enters the progression types into the registry that the caller passes in: the stat families
 * through their own function, then the asset types, then the currency view as a component.
 */
#include "game/progression/ProgressionTypes.h"

#include "engine/assets/Fields.h"
#include "game/progression/currencies/CurrencyView.h"
#include "game/progression/currencies/WalletConfig.h"
#include "game/progression/level/LevelFunnelConfig.h"
#include "game/progression/player/PlayerStats.h"
#include "game/progression/player/PlayersInfoConfig.h"
#include "game/progression/trophy_road/TrophyRoadConfig.h"
#include "game/progression/upgrades/CastleData.h"
#include "game/progression/upgrades/Stats.h"
#include "game/progression/upgrades/StatsConfig.h"
#include "game/progression/upgrades/UpgradesConfig.h"

using namespace engine;

namespace game {

void RegisterProgressionTypes(TypeRegistry& types) {
    RegisterStatFamilies(types);
    // The lists are kept by hand, so a new asset type has to be added here together with its
    // include.
    types.AddAssets<ActorData, CastleData, HeroData, StatsConfig, UpgradeData, UpgradesConfig>();
    types.AddAssets<LevelData, LevelFunnelConfig, LevelFunnelData>();
    // CurrencyData and FlyingAmountData are not listed: they are rows held by value inside
    // WalletConfig, not assets.
    types.AddAssets<PlayerConfig, PlayersInfoConfig, TrophyRoadConfig, WalletConfig>();
    types.AddComponents<CurrencyView>();
}

} // namespace game
