/*
 * Wipes the trail whenever the component is disabled, and does nothing if no trail renderer has
 * been set.
 */
#include "game/battle/weapon/TrailControl.h"

#include "engine/assets/Fields.h"
#include "engine/particles/TrailRenderer.h"

using namespace engine;

namespace game {

void TrailControl::Describe(Fields<TrailControl>& fields) {
    fields.Add("trailRenderer", &TrailControl::trailRenderer).Optional();
}

void TrailControl::OnDisable() {
    if (trailRenderer) {
        trailRenderer->Clear();
    }
}

} // namespace game
