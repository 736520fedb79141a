#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Particles on a canvas, measured in its units from the pivot. They are ordered, clipped and faded like any graphic.
class UiParticleSystem final : public Graphic, public ParticleEmitter {
public:
    static void Describe(Fields<UiParticleSystem>& fields);

    UiParticleSystem() : ParticleEmitter(static_cast<Component&>(*this)) {}

    void Draw(DrawList& list, const Mat4& toScreen, Color inherited) const override;

private:
    void OnEnable() override { HandleEnabled(); }
    void OnDisable() override { HandleDisabled(); }
};

} // namespace engine
