#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Random.h"

namespace engine {

template <class T>
class Fields;
class DrawList;
class Sprite;

/// What becomes of a particle from its birth on. That is a formula of its age and its random numbers, so a particle
/// costs nothing until it is drawn. It moves in the plane of the screen: x is right and y is up.
///
/// Each `Vec2` but `area` is a range, from which every particle draws a value of its own.
struct ParticleStyle {
    static void Describe(Fields<ParticleStyle>& fields);

    /// Draws the particle that `random` stands for, unless its life is over. `origin` is in screen pixels.
    void DrawParticle(DrawList& list, RandomGenerator random, float age, Vec2 origin, float pixelsPerUnit,
                      Color tint) const;

    const Sprite* sprite = nullptr;
    bool additive = false;
    Vec2 lifetime{0.5f};

    Vec2 radius{0.0f};
    Vec2 area{0.0f};
    float direction = 90.0f;
    float spread = 360.0f;
    Vec2 speed{0.0f};
    float gravity = 0.0f;
    float drag = 0.0f;

    Vec2 angle{0.0f};
    Vec2 spin{0.0f};
    Vec2 tumble{0.0f};
    bool align = false;

    Vec2 size{1.0f};
    Curve sizeOverLife = Curve::Linear(1.0f, 1.0f);
    Curve alphaOverLife = Curve::Linear(1.0f, 1.0f);
    std::vector<Color> colorOverLife;
    std::vector<Color> palette;
};

} // namespace engine
