#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"

namespace engine {

/// Knows the enabled colliders and which of them touch.
///
/// Each is swept along the straight line from where the last fixed step found it, so that nothing is passed through
/// however long the frame. A step's contacts begin in the order they happened along the way; then those that are
/// over end. Ties go to the collider that was enabled first.
class PhysicsSystem {
public:
    /// The enabled colliders, but for flat ones, that touch the sphere right now, in the order they were enabled.
    std::vector<Ref<Collider>> FindInSphere(Vec3 center, float radius, LayerMask layers = kAllLayers) const;

    /// The frame's phase, for `Engine` to call.
    void RunContacts();

private:
    friend class Collider;

    /// Ids rise and are never used again, so a collider that is enabled anew has nothing to do with its past.
    using BodyId = std::uint64_t;

    /// One collider, from its enabling to its disabling.
    struct Body {
        BodyId id = 0;
        Collider* collider = nullptr; ///< Null once it has been disabled.
        std::optional<Vec3> sweepStart;
        Volume volume;
        Vec3 motion{0.0f};
        Bounds sweptBounds;
        Broadphase::Leaf leaf;
    };

    struct Pair {
        BodyId older = 0;
        BodyId newer = 0;

        auto operator<=>(const Pair&) const = default;
    };

    struct Beginning {
        float time = 0.0f;
        Pair pair;

        auto operator<=>(const Beginning&) const = default;
    };

    using Handler = void (ContactListener::*)(Collider&);

    BodyId Add(Collider& collider);
    void Remove(BodyId id);
    void RestartSweep(BodyId id);

    /// Null once its collider has been disabled.
    Body* Find(BodyId id);

    void FollowColliders();
    void FindContacts();
    void TestPair(const Body& a, const Body& b);
    void Announce(Pair pair, Handler handler);
    void Tell(BodyId own, BodyId other, Handler handler);

    std::vector<Body> _bodies; ///< By id.
    BodyId _lastId = 0;
    Broadphase _broadphase;
    std::vector<Pair> _touching; ///< Sorted.

    // A step's working lists, kept for their memory.
    std::vector<Pair> _touchedBefore;
    std::vector<Beginning> _beginnings;
    std::vector<int> _near;
};

inline PhysicsSystem& Physics() {
    return Ambient<PhysicsSystem>::Current();
}

} // namespace engine
