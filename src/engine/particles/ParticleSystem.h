#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

/// Particles in the world, measured in its units. They face the camera and sort by their emitter's depth.
class ParticleSystem final : public WorldDrawable, public ParticleEmitter {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    ParticleSystem() : ParticleEmitter(static_cast<Component&>(*this)) {}

    void Draw(DrawList& list, const View& view) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
