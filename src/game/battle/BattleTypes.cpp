#include "game/battle/BattleTypes.h"

#include "engine/assets/Fields.h"
#include "game/battle/BattleServiceConfig.h"
#include "game/battle/CastleActor.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameConfig.h"
#include "game/progression/level/LevelContainer.h"

using namespace engine;

namespace game {

void RegisterBattleTypes(TypeRegistry& types) {
    types.AddAssets<BattleServiceConfig, GameConfig>();
    types.AddComponents<CastleActor, EnemyManager, LevelContainer>();

    // What touches what on the battlefield. Zones are the areas that skills leave on the ground.
    types.AddLayer("Ground", {6});
    types.AddLayer("Unit", {7});
    types.AddLayer("Shot", {8});
    types.AddLayer("Zone", {9});
    types.AddLayer("Castle", {10});
}

} // namespace game
