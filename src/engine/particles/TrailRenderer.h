#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

/// A ribbon along the way that its object has lately come. It keeps that way while it is disabled: whoever puts the
/// object somewhere else calls `Clear`.
class TrailRenderer final : public WorldDrawable {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    void Clear() { _points.clear(); }

    void Draw(DrawList& list, const View& view) override;

private:
    friend class ParticleDirector;

    struct Point {
        Vec3 place;
        double time;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Follow();

    /// Its right edge is the head. Without one the ribbon is plain.
    const Sprite* sprite = nullptr;
    bool additive = false;
    float lifetime = 0.2f;
    float width = 0.2f;
    Curve widthOverLife = Curve::Linear(1.0f, 0.0f);
    std::vector<Color> colorOverLife;

    std::vector<Point> _points; ///< Oldest first.
};

} // namespace engine
