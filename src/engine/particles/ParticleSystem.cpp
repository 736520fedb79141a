/*
 * Draws an emitter's particles through the world view, untinted, and passes enabling and disabling
 * on to both of its bases, the drawable before the emitter.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/Fields.h"

namespace engine {

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<WorldDrawable>();
    fields.Inherit<ParticleEmitter>();
}

void ParticleSystem::Draw(DrawList& list, const View& view) {
    DrawParticles(list, view.worldToScreen, view.pixelsPerUnit, kWhite);
}

void ParticleSystem::OnEnable() {
    WorldDrawable::OnEnable();
    HandleEnabled();
}

void ParticleSystem::OnDisable() {
    WorldDrawable::OnDisable();
    HandleDisabled();
}

} // namespace engine
