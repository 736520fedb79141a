/*
 * Links a kind of status effect to its particles and switches them on and off.
 */
#include "game/battle/actors/TroopFx.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace game {

void TroopFx::Describe(Fields<TroopFx>& fields) {
    fields.Add("FxType", &TroopFx::FxType);
    fields.Add("Effect", &TroopFx::Effect).Optional();
}

void TroopFx::SetActive(bool active) const {
    // The particles are optional in the asset, so a kind may be listed without them.
    if (!Effect) {
        return;
    }
    Effect->Object().SetActive(active);
    if (active) {
        Effect->Stop();
        Effect->Play();
    }
}

} // namespace game
