/*
 * Adds the component types of the battle's screens to the type registry in one call, grouped as
 * the HUD, the skill and upgrade choices, and the results of a wave or level.
 * `AscensionSkillWindow` and `SkillCardView` have no include of their own here and come in through
 * the other headers.
 */
#include "game/ui/screens/BattleScreenTypes.h"

#include "engine/assets/Fields.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/screens/InGameBattleUpgradeWindow.h"
#include "game/ui/screens/LevelCompletedRewards.h"
#include "game/ui/screens/LevelCompletedWindow.h"
#include "game/ui/screens/LevelFailedWindow.h"
#include "game/ui/screens/MultiplierRoulette.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/screens/WaveCompletedWindow.h"

using namespace engine;

namespace game {

void RegisterBattleScreenTypes(TypeRegistry& types) {
    types.AddComponents<GameplayWindow>();
    types.AddComponents<AscensionSkillWindow, InGameBattleUpgradeWindow, SkillCardView, SkillUpgradeWindow>();
    types.AddComponents<LevelCompletedRewards, LevelCompletedWindow, LevelFailedWindow, MultiplierRoulette,
                        WaveCompletedWindow>();
}

} // namespace game
