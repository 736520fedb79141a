/*
 * Records where an object has been and draws that record as a ribbon of quads. `Follow` appends
 * the present place and drops what has aged out; `Draw` joins each two neighbouring points by a
 * quad whose width, colour and texture come from the points' ages. Both read the scaled clock, so
 * ages stay comparable. Enabling and disabling only enter the trail with the director or take it
 * out.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/particles/Gradient.h"
#include "engine/particles/ParticleDirector.h"

namespace engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<WorldDrawable>();
    fields.Add("sprite", &TrailRenderer::sprite).Optional();
    fields.Add("additive", &TrailRenderer::additive);
    fields.Add("lifetime", &TrailRenderer::lifetime).Above(0.0f);
    fields.Add("width", &TrailRenderer::width).Above(0.0f);
    fields.Add("widthOverLife", &TrailRenderer::widthOverLife);
    fields.Add("colorOverLife", &TrailRenderer::colorOverLife);
}

void TrailRenderer::Draw(DrawList& list, const View& view) {
    const double now = Time().Now(TimeBase::Scaled);
    const float halfWidth = width * GetTransform().WorldScale().y * view.pixelsPerUnit / 2.0f;
    const auto onScreen = [&](std::size_t i) { return Vec2(view.ToScreen(_points[i].place)); };
    const auto edgesAt = [&](std::size_t i) {
        const float life = Clamp01(static_cast<float>(now - _points[i].time) / lifetime);
        // The direction at a point runs from its neighbour before to its neighbour after, and an
        // end point stands in for the one it lacks. Adjoining quads thus share the same two
        // corners and leave no crack at a bend.
        const Vec2 way = Normalized(onScreen(std::min(i + 1, _points.size() - 1)) - onScreen(i > 0 ? i - 1 : 0));
        const Vec2 left = Vec2(-way.y, way.x) * (halfWidth * widthOverLife.Evaluate(life));
        const Color color = ColorAlong(colorOverLife, life);
        // With a lifetime of 0.2, a point 0.05 seconds old has a life of 0.25 and so takes its
        // texture at 0.75 from the left.
        return std::pair{Corner{onScreen(i) - left, {1.0f - life, 0.0f}, color},
                         Corner{onScreen(i) + left, {1.0f - life, 1.0f}, color}};
    };
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const auto [backRight, backLeft] = edgesAt(i - 1);
        const auto [frontRight, frontLeft] = edgesAt(i);
        list.AddFreeQuad({backRight, frontRight, frontLeft, backLeft},
                         sprite != nullptr ? sprite->Region() : TextureRegion(), {.isAdditive = additive});
    }
}

void TrailRenderer::OnEnable() {
    WorldDrawable::OnEnable();
    Particles().trails.Add(*this);
}

void TrailRenderer::OnDisable() {
    WorldDrawable::OnDisable();
    Particles().trails.Remove(*this);
}

void TrailRenderer::Follow() {
    const double now = Time().Now(TimeBase::Scaled);
    const Vec3 place = GetTransform().Position();
    // An object at rest adds nothing, so its ribbon shortens to a single point, for which `Draw`
    // makes no quad.
    if (_points.empty() || _points.back().place != place) {
        _points.push_back({place, now});
    }
    // One point that has outlived its time stays, for the tail to end on.
    while (_points.size() > 1 && _points[1].time <= now - lifetime) {
        _points.erase(_points.begin());
    }
}

} // namespace engine
