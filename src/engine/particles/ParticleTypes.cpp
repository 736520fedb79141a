/*
 * Adds the particle components to a type registry in one call, so that the caller needs none of
 * their headers.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/particles/UiParticleSystem.h"

namespace engine {

void RegisterParticleTypes(TypeRegistry& types) {
    types.AddComponents<ParticleSystem, TrailRenderer, UiParticleSystem>();
}

} // namespace engine
