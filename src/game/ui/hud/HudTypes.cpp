/*
 * Hands the HUD's component classes to the type registry in one call. A new one needs its header
 * and a place in this list.
 */
#include "game/ui/hud/HudTypes.h"

#include "engine/assets/Fields.h"
#include "game/ui/hud/BossWavePopUp.h"
#include "game/ui/hud/DamageView.h"
#include "game/ui/hud/GameplayProfileInfo.h"
#include "game/ui/hud/HeroInfoItem.h"

using namespace engine;

namespace game {

void RegisterHudTypes(TypeRegistry& types) {
    types.AddComponents<BossWavePopUp, DamageView, GameplayProfileInfo, HeroInfoItem>();
}

} // namespace game
