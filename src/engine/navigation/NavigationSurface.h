#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

/// The ground that agents walk on: what the enabled box colliders in and below its object cover, seen from above.
class NavigationSurface final : public Component {
public:
    static void Describe(Fields<NavigationSurface>& fields);

    /// Makes the ground, as it is now, the one that all agents use until this is destroyed or another is built.
    /// Throws `std::runtime_error` when there is none.
    void Build();

private:
    /// The layers of the colliders that count as ground.
    LayerMask layers = kAllLayers;

    /// How far ways keep from the ground's edge.
    float clearance = 0.5f;
    float cellSize = 0.25f;
};

} // namespace engine
