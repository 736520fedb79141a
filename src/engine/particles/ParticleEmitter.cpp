/*
 * Decides when and where particles are born, and stores just the moment, place, scale and random
 * generator of each birth. Begin puts an emitter on the director's roster, whose Advance calls
 * Emit until End takes it off again. DrawParticles hands each particle's age and generator to the
 * style, which works out the rest afresh. Play, Stop, Clear and Duration go through Effect to the
 * whole effect, while the enabling hooks concern this emitter alone.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleDirector.h"

namespace engine {

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    fields.Inherit<ParticleStyle>();
    fields.Add("burst", &ParticleEmitter::burst).Between(0, 1000);
    fields.Add("rate", &ParticleEmitter::rate).Between(0.0f, 1000.0f);
    fields.Add("emitFor", &ParticleEmitter::emitFor);
    fields.Add("delay", &ParticleEmitter::delay).AtLeast(0.0f);
    fields.Add("playOnEnable", &ParticleEmitter::playOnEnable);
    fields.Add("local", &ParticleEmitter::local);
    fields.Add("unscaled", &ParticleEmitter::unscaled);
    fields.AddOperation("Play", &ParticleEmitter::Play);
    fields.AddOperation("Stop", &ParticleEmitter::Stop);
    fields.Check([](const ParticleEmitter& self) {
        return self.sprite == nullptr && (self.burst > 0 || self.rate > 0.0f) ? "emits, but has no sprite" : "";
    });
}

void ParticleEmitter::Play() {
    for (const auto& emitter : Effect()) {
        emitter->Begin();
    }
}

void ParticleEmitter::Stop() {
    for (const auto& emitter : Effect()) {
        emitter->End();
    }
}

void ParticleEmitter::Clear() {
    for (const auto& emitter : Effect()) {
        emitter->_particles.clear();
    }
}

float ParticleEmitter::Duration() const {
    float duration = 0.0f;
    for (const auto& emitter : Effect()) {
        // A delay of 0.5, births for 2 and a longest life of 1 make 3.5 seconds. An endless
        // emitter counts as if its births took no time.
        duration = std::max(duration, emitter->delay + emitter->emitFor.value_or(0.0f) + emitter->MaxLifetime());
    }
    return duration;
}

void ParticleEmitter::HandleEnabled() {
    if (playOnEnable) {
        Begin();
    }
}

void ParticleEmitter::HandleDisabled() {
    End();
    _particles.clear();
}

void ParticleEmitter::DrawParticles(DrawList& list, const Mat4& worldToScreen, float pixelsPerUnit, Color tint) const {
    const Transform& transform = _host.GetTransform();
    const double now = Now();
    for (const Particle& particle : _particles) {
        const Vec3 origin = local ? transform.Position() : particle.origin;
        const float scale = local ? transform.WorldScale().y : particle.scale;
        DrawParticle(list, particle.random, static_cast<float>(now - particle.birth),
                     worldToScreen * Vec4(origin, 1.0f), pixelsPerUnit * scale, tint);
    }
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::Effect() const {
    return _host.Object().GetComponentsInChildren<ParticleEmitter>();
}

void ParticleEmitter::Begin() {
    if (!_host.IsActiveAndEnabled() || (_isEmitting && IsEndless())) {
        return;
    }
    // A restart finds the flag already set, so the emitter does not join the roster twice.
    if (!std::exchange(_isEmitting, true)) {
        Particles().emitters.Add(*this);
    }
    _start = _nextBirth = _lastTime = Now() + delay;
    _lastPlace.reset();
}

void ParticleEmitter::End() {
    if (std::exchange(_isEmitting, false)) {
        Particles().emitters.Remove(*this);
    }
}

void ParticleEmitter::Emit() {
    const double now = Now();
    if (now < _start) {
        return;
    }
    const double longAgo = now - MaxLifetime();
    // Relies on the oldest standing first: the cut is made at the first particle that may still be
    // alive. After End nothing is cut, but DrawParticle skips the dead by their age.
    _particles.erase(_particles.begin(),
                     std::ranges::find_if(_particles, [=](const Particle& each) { return each.birth > longAgo; }));

    const Vec3 place = _host.GetTransform().Position();
    const float scale = _host.GetTransform().WorldScale().y;
    // No last place means that this is the first emission since Begin, so the burst comes once per
    // start.
    for (int i = 0; !_lastPlace && i < burst; ++i) {
        _particles.push_back({_start, place, scale, Particles().random.Fork()});
    }

    // Each is born at its own moment of the frame and where the emitter was then, so a fast shot leaves an even wake.
    const double end = IsEndless() ? now : _start + emitFor.value_or(0.0f);
    // Births whose particles would be dead by now are skipped. After a gap of 100 seconds, a
    // longest life of 2 and a rate of 10 lead to about 20 births, not 1000.
    for (_nextBirth = std::max(_nextBirth, longAgo); rate > 0.0f && _nextBirth < std::min(now, end);
         _nextBirth += 1.0 / rate) {
        // If the last emission was at 10.0 and it is now 10.1, a birth at 10.05 lies halfway
        // between the two places.
        const float along = now > _lastTime ? static_cast<float>((_nextBirth - _lastTime) / (now - _lastTime)) : 1.0f;
        _particles.push_back(
            {_nextBirth, Lerp(_lastPlace.value_or(place), place, along), scale, Particles().random.Fork()});
    }
    _lastPlace = place;
    _lastTime = now;
    if (!IsEndless() && now >= end) {
        End();
    }
}

} // namespace engine
