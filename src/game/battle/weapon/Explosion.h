#pragma once

#include "engine/assets/Template.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DamageData;

/// A pooled blast, which goes back to its pool by itself.
class Explosion final : public engine::Component {
public:
    static void Describe(engine::Fields<Explosion>& fields);

    /// The damage has been dealt when this returns.
    void Trigger(const DamageData& damageData);

    /// Of the latest blast.
    float AreaRadius() const { return _areaRadius; }

private:
    engine::Template<engine::ParticleSystem> explodeFx;

    float _areaRadius = 0.0f;
};

} // namespace game
