#pragma once

#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/particles/ParticleStyle.h"
#include "engine/scene/Component.h"

namespace engine {

/// What the particle systems of the world and of the UI have in common: when particles are born, and where.
///
/// An effect is an emitter together with those on the active objects below it. Disabling one stops and clears it.
class ParticleEmitter : private ParticleStyle {
public:
    static void Describe(Fields<ParticleEmitter>& fields);

    /// Starts the effect over and leaves the living particles be. An emitter that runs until it is stopped just runs
    /// on.
    void Play();

    /// Ends the births of the effect. The living particles live out their lives.
    void Stop();

    /// Removes the effect's living particles.
    void Clear();

    /// Whether its particles live on while the game's time stands still.
    bool IsUnscaled() const { return unscaled; }

    /// Whether this emitter has particles yet to give birth to.
    bool IsEmitting() const { return _isEmitting; }

    /// The seconds from `Play` until the last particle of the effect is gone, if all of it ends by itself.
    float Duration() const;
    float StartDelay() const { return delay; }
    float MaxLifetime() const { return lifetime.y; }

protected:
    explicit ParticleEmitter(Component& host) : _host(host) {}
    virtual ~ParticleEmitter() = default;

    // For the host's hooks to call.
    void HandleEnabled();
    void HandleDisabled();

    void DrawParticles(DrawList& list, const Mat4& worldToScreen, float pixelsPerUnit, Color tint) const;

private:
    template <class>
    friend class Fields;
    friend class ParticleDirector;

    struct Particle {
        double birth;
        Vec3 origin;
        float scale;
        RandomGenerator random;
    };

    double Now() const { return Time().Now(unscaled ? TimeBase::Unscaled : TimeBase::Scaled); }
    bool IsEndless() const { return rate > 0.0f && !emitFor; }
    std::vector<Ref<ParticleEmitter>> Effect() const;
    void Begin();
    void End();
    void Emit();

    int burst = 0;
    float rate = 0.0f;
    std::optional<float> emitFor;
    float delay = 0.0f;
    bool playOnEnable = false;
    bool local = false;
    bool unscaled = false;

    Component& _host;
    std::vector<Particle> _particles; ///< Oldest first.
    bool _isEmitting = false;
    double _start = 0.0;
    double _nextBirth = 0.0;

    /// Where and when it last emitted; no place before its burst.
    std::optional<Vec3> _lastPlace;
    double _lastTime = 0.0;
};

} // namespace engine
