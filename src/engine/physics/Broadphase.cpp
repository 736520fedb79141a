/*
 * Keeps a Bullet bounding volume tree for each layer and finds the leaves that overlap a box.
 * `Place` inserts a leaf or keeps the one there is, and `FindNear` collects the entry numbers
 * stored in the leaves. Its results are candidates for an exact test, since leaves are larger than
 * what they hold.
 */
#include "engine/physics/Broadphase.h"

#include <array>
#include <bit>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine {
namespace {

/// Leaves are this much larger than their entries, so that a walker seldom has to be moved in its tree.
constexpr float kSlack = 0.2f;

btDbvtVolume ToBullet(const Bounds& bounds, float margin) {
    const Vec3 center = bounds.center;
    const Vec3 extents = bounds.extents + margin;
    return btDbvtVolume::FromCE({center.x, center.y, center.z}, {extents.x, extents.y, extents.z});
}

struct Collector final : btDbvt::ICollide {
    explicit Collector(std::vector<int>& found) : entries(found) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { entries.push_back(leaf->dataAsInt); }

    std::vector<int>& entries;
};

} // namespace

struct Broadphase::Trees {
    btDbvt& Of(Layer layer) { return byLayer[static_cast<std::size_t>(layer.index)]; }

    std::array<btDbvt, 32> byLayer;
    // Working memory for the tree walks, shared by all queries.
    btNodeStack stack;
};

Broadphase::Broadphase() : _trees(std::make_unique<Trees>()) {}

// Defined here because `unique_ptr` needs the complete `Trees` to delete it.
Broadphase::~Broadphase() = default;

void Broadphase::Place(Leaf& leaf, Layer layer, const Bounds& bounds, int entry) {
    // A leaf stays while it still contains the exact bounds: extents of 0.5 get a leaf of 0.7,
    // which allows a move of 0.2 along an axis. A leaf that changes layer must first leave its old
    // tree.
    if (leaf.layer != layer || (leaf.node != nullptr && !leaf.node->volume.Contain(ToBullet(bounds, 0.0f)))) {
        Remove(leaf);
    }
    if (leaf.node == nullptr) {
        leaf = {_trees->Of(layer).insert(ToBullet(bounds, kSlack), nullptr), layer};
        _usedLayers = _usedLayers | LayerMask::Of(layer);
    }
    // Written even when the leaf stays, as the caller may number its entries anew between calls.
    leaf.node->dataAsInt = entry;
}

void Broadphase::Remove(Leaf& leaf) {
    if (leaf.node != nullptr) {
        _trees->Of(leaf.layer).remove(std::exchange(leaf.node, nullptr));
    }
}

void Broadphase::FindNear(const Bounds& bounds, LayerMask layers, std::vector<int>& entries) {
    entries.clear();
    Collector collector(entries);
    // The margin takes in what only just touches.
    const btDbvtVolume volume = ToBullet(bounds, 0.01f);
    // Takes the lowest set bit and then clears it: bits 1010 visit layer 1, then layer 3.
    for (std::uint32_t left = layers.bits & _usedLayers.bits; left != 0; left &= left - 1) {
        const btDbvt& tree = _trees->Of({std::countr_zero(left)});
        tree.collideTVNoStackAlloc(tree.m_root, volume, _trees->stack, collector);
    }
}

} // namespace engine
