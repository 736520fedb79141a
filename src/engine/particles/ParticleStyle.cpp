/*
 * Computes a particle's whole look from its age and its random generator, with no state carried
 * from frame to frame. DrawParticle draws the particle's traits from the generator, has Fly give
 * its path in closed form, and adds one quad to the draw list. The generator comes as a copy, so
 * the same traits come up each time; the number and order of the picks must therefore never depend
 * on age.
 */
#include "engine/particles/ParticleStyle.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/particles/Gradient.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

struct Flight {
    Vec2 offset;
    Vec2 velocity;
};

// Solves for a velocity that changes by `pull` less `drag` times itself. Launched at 10 with drag
// 2 and no pull, a particle keeps e^-2, about 0.135, of its speed after one second and has gone
// about 4.3. Below the least drag the plain parabola is used, as the other formula divides by
// `drag`.
Flight Fly(Vec2 launch, Vec2 pull, float drag, float seconds) {
    constexpr float kLeastDrag = 0.01f;
    if (drag < kLeastDrag) {
        return {(launch + pull * (seconds / 2.0f)) * seconds, launch + pull * seconds};
    }
    const Vec2 terminal = pull / drag;
    const float kept = std::exp(-drag * seconds);
    return {terminal * seconds + (launch - terminal) * ((1.0f - kept) / drag), terminal + (launch - terminal) * kept};
}

} // namespace

void ParticleStyle::Describe(Fields<ParticleStyle>& fields) {
    fields.Add("sprite", &ParticleStyle::sprite).Optional();
    fields.Add("additive", &ParticleStyle::additive);
    fields.Add("lifetime", &ParticleStyle::lifetime)
        .Check([](Vec2 range) { return range.x > 0.0f && range.y >= range.x; }, "must be above 0, the shorter first");
    fields.Add("radius", &ParticleStyle::radius);
    fields.Add("area", &ParticleStyle::area);
    fields.Add("direction", &ParticleStyle::direction);
    fields.Add("spread", &ParticleStyle::spread).Between(0.0f, 360.0f);
    fields.Add("speed", &ParticleStyle::speed);
    fields.Add("gravity", &ParticleStyle::gravity);
    fields.Add("drag", &ParticleStyle::drag).AtLeast(0.0f);
    fields.Add("angle", &ParticleStyle::angle);
    fields.Add("spin", &ParticleStyle::spin);
    fields.Add("tumble", &ParticleStyle::tumble);
    fields.Add("align", &ParticleStyle::align);
    fields.Add("size", &ParticleStyle::size);
    fields.Add("sizeOverLife", &ParticleStyle::sizeOverLife);
    fields.Add("alphaOverLife", &ParticleStyle::alphaOverLife);
    fields.Add("colorOverLife", &ParticleStyle::colorOverLife);
    fields.Add("palette", &ParticleStyle::palette);
}

void ParticleStyle::DrawParticle(DrawList& list, RandomGenerator random, float age, Vec2 origin, float pixelsPerUnit,
                                 Color tint) const {
    const auto pick = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    // The lifetime is the first pick, and `life` is the share of it that has passed: age 0.5 of 2
    // seconds gives 0.25.
    const float life = age / pick(lifetime);
    if (sprite == nullptr || life >= 1.0f) {
        return;
    }

    // What flies off in all directions starts on its own side of the centre, so that a ring stays a ring.
    const Vec2 heading = Heading(direction + spread * pick({-0.5f, 0.5f}));
    Vec2 start = spread < 360.0f ? Heading(pick({0.0f, 360.0f})) : heading;
    // The root of an evenly picked square spreads the starts evenly over the area. For radii from
    // 0 to 1, a quarter of them fall within 0.5, which holds a quarter of the disc.
    start *= std::sqrt(pick(radius * radius));
    start.x += area.x * pick({-0.5f, 0.5f});
    start.y += area.y * pick({-0.5f, 0.5f});
    const Flight flight = Fly(heading * pick(speed), {0.0f, -gravity}, drag, age);

    float turn = pick(angle);
    turn += pick(spin) * age;
    // The velocity is that of this moment, so an aligned particle turns as gravity bends its path.
    if (align) {
        turn += glm::degrees(std::atan2(flight.velocity.y, flight.velocity.x));
    }
    // Dividing by the sprite's width makes `size` the width in units: size 2 at 50 pixels per unit
    // is 100 pixels wide, whatever the sprite measures.
    const Vec2 across = Heading(turn) * (pick(size) * sizeOverLife.Evaluate(life) * pixelsPerUnit / sprite->Size().x);
    // Tumbling squeezes the height by a cosine: at 90 degrees the quad is edge-on, at 180 it is
    // upside down.
    const Vec2 along = Vec2(-across.y, across.x) * std::cos(glm::radians(pick(tumble) * age));
    Mat4 toScreen(1.0f);
    toScreen[0] = Vec4(across, 0.0f, 0.0f);
    toScreen[1] = Vec4(along, 0.0f, 0.0f);
    toScreen[3] = Vec4(origin + (start + flight.offset) * pixelsPerUnit, 0.0f, 1.0f);

    tint = tint * ColorAlong(colorOverLife, life);
    tint.a *= alphaOverLife.Evaluate(life);
    if (!palette.empty()) {
        tint = tint * palette[static_cast<std::size_t>(random.Range(0, static_cast<int>(palette.size())))];
    }
    // The rectangle is laid out around the pivot, so that the particle turns about it.
    list.AddQuad(toScreen, Rect::FromSize(-sprite->Pivot() * sprite->Size(), sprite->Size()), sprite->Region(),
                 {.tint = tint, .isAdditive = additive});
}

} // namespace engine
