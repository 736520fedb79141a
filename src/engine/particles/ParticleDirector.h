#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Random.h"
#include "engine/core/Roster.h"

namespace engine {

class ParticleEmitter;
class TrailRenderer;

/// Lets the playing emitters and the trails take note of where their objects are, once all else has moved.
class ParticleDirector {
public:
    explicit ParticleDirector(RandomGenerator ownRandom) : random(ownRandom) {}

    void Advance();

    Roster<ParticleEmitter> emitters;
    Roster<TrailRenderer> trails;
    RandomGenerator random;
};

inline ParticleDirector& Particles() {
    return Ambient<ParticleDirector>::Current();
}

} // namespace engine
