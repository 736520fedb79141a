#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Volume.h"
#include "engine/scene/Layer.h"

struct btDbvtNode;

namespace engine {

/// Finds the entries whose bounds are near a place without looking at the others. Each layer has a tree of its
/// own, so a layer that is not asked for costs nothing however crowded it is.
class Broadphase {
public:
    /// An entry's place in the trees; it has none until it is first placed.
    struct Leaf {
        btDbvtNode* node = nullptr;
        Layer layer;
    };

    Broadphase();
    ~Broadphase();

    void Place(Leaf& leaf, Layer layer, const Bounds& bounds, int entry);
    void Remove(Leaf& leaf);

    /// Replaces the content of `entries`, in no particular order. Some may lie a little outside the bounds.
    void FindNear(const Bounds& bounds, LayerMask layers, std::vector<int>& entries);

private:
    struct Trees;

    std::unique_ptr<Trees> _trees;
    LayerMask _usedLayers;
};

} // namespace engine
