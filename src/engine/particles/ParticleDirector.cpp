/*
 * Runs the frame's births first, then the trails. Emit may take its emitter off the roster in
 * mid-walk.
 */
#include "engine/particles/ParticleDirector.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/TrailRenderer.h"

namespace engine {

void ParticleDirector::Advance() {
    emitters.ForEach([](ParticleEmitter& emitter) { emitter.Emit(); });
    trails.ForEach([](TrailRenderer& trail) { trail.Follow(); });
}

} // namespace engine
