#include "engine/particles/UiParticleSystem.h"

#include "engine/assets/Fields.h"

namespace engine {

void UiParticleSystem::Describe(Fields<UiParticleSystem>& fields) {
    fields.Inherit<Graphic>();
    fields.Inherit<ParticleEmitter>();
}

void UiParticleSystem::Draw(DrawList& list, const Mat4& /*toScreen*/, Color inherited) const {
    // An element's world position is already in screen pixels.
    DrawParticles(list, Mat4(1.0f), 1.0f, inherited * GetColor());
}

} // namespace engine
