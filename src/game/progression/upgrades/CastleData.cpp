/*
 * Adds to the fields of ActorData the health threshold for the castle's effect, held to a fraction
 * from 0 to 1.
 */
#include "game/progression/upgrades/CastleData.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void CastleData::Describe(Fields<CastleData>& fields) {
    fields.Inherit<ActorData>();
    fields.Add("MinHealthPercentToShowFX", &CastleData::MinHealthPercentToShowFX).Between(0.0f, 1.0f);
}

} // namespace game
