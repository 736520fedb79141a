/*
 * Keeps a body for each enabled collider and, in `RunContacts`, finds which pairs touch and tells
 * their listeners. `FollowColliders` must run first, since it renews the volumes, the swept bounds
 * and the broadphase entries that `FindContacts` reads. Handlers are called only once the search
 * is over, so what they add or disable cannot upset it. A disabled body keeps its slot, with a
 * null collider, until the next step clears it out.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Colliders of one object never touch each other, so an object made of several shapes does not
// report itself.
bool MayTouch(const Collider& a, const Collider& b) {
    return a.TouchedLayers().Contains(b.Object().GetLayer()) && b.TouchedLayers().Contains(a.Object().GetLayer()) &&
           a.IsFlat() == b.IsFlat() && &a.Object() != &b.Object();
}

} // namespace

std::vector<Ref<Collider>> PhysicsSystem::FindInSphere(Vec3 center, float radius, LayerMask layers) const {
    // The trees only know where things were at the last fixed step.
    const Volume sphere{.center = center, .radius = radius};
    std::vector<Ref<Collider>> found;
    for (const Body& body : _bodies) {
        Collider* collider = body.collider;
        // Bodies disabled since the last step are still in the list, hence the null check.
        if (collider != nullptr && layers.Contains(collider->Object().GetLayer()) && !collider->IsFlat() &&
            Touches(sphere, collider->GetVolume())) {
            found.emplace_back(collider);
        }
    }
    return found;
}

void PhysicsSystem::RunContacts() {
    FollowColliders();
    FindContacts();

    for (const Beginning& beginning : _beginnings) {
        Announce(beginning.pair, &ContactListener::OnContactBegin);
        // A pair that met and parted within this step is not in `_touching`. Adding it here lets
        // the loop below end it, so that it gets both calls.
        _touchedBefore.push_back(beginning.pair);
    }
    for (const Pair pair : _touchedBefore) {
        if (!std::ranges::binary_search(_touching, pair)) {
            Announce(pair, &ContactListener::OnContactEnd);
        }
    }
}

PhysicsSystem::BodyId PhysicsSystem::Add(Collider& collider) {
    // Rising ids appended at the back keep the list sorted, which the binary search in `Find`
    // relies on.
    _bodies.push_back({.id = ++_lastId, .collider = &collider});
    return _lastId;
}

void PhysicsSystem::Remove(BodyId id) {
    if (Body* body = Find(id)) {
        body->collider = nullptr;
        _broadphase.Remove(body->leaf);
    }
}

void PhysicsSystem::RestartSweep(BodyId id) {
    if (Body* body = Find(id)) {
        // The next sweep starts here: a collider placed at x = 5 and then moved to 7 before the
        // step has a motion of 2, wherever it was earlier.
        body->sweepStart = body->collider->GetVolume().center;
    }
}

PhysicsSystem::Body* PhysicsSystem::Find(BodyId id) {
    const auto found = std::ranges::lower_bound(_bodies, id, {}, &Body::id);
    return found != _bodies.end() && found->id == id && found->collider != nullptr ? &*found : nullptr;
}

void PhysicsSystem::FollowColliders() {
    std::erase_if(_bodies, [](const Body& body) { return body.collider == nullptr; });
    for (int index = 0; Body & body : _bodies) {
        body.volume = body.collider->GetVolume();
        // A body without a start, as after enabling, has no motion in its first step.
        body.motion = body.volume.center - body.sweepStart.value_or(body.volume.center);
        body.sweepStart = body.volume.center;

        const Bounds bounds = BoundsOf(body.volume);
        // Covers the whole way: a move from x = 0 to 4 with extents of 1 gives centre 2 and
        // extents 3, thus -1 to 5.
        body.sweptBounds = {bounds.center - body.motion * 0.5f, bounds.extents + glm::abs(body.motion) * 0.5f};
        // The entry is the body's index, so it must be given after the erasing above and holds
        // until the list next changes.
        _broadphase.Place(body.leaf, body.collider->Object().GetLayer(), body.sweptBounds, index++);
    }
}

void PhysicsSystem::FindContacts() {
    // The last step's touches, still sorted, become the earlier ones that `TestPair` searches.
    std::swap(_touching, _touchedBefore);
    _touching.clear();
    _beginnings.clear();
    for (const Body& body : _bodies) {
        // Each pair is found once: from the higher layer, or within a layer from the older body.
        const Layer layer = body.leaf.layer;
        // All bits up to the layer's own: layer 3 gives 16 - 1 = 15, which is layers 0 to 3. For
        // layer 31 the shift leaves 0, and subtracting 1 sets all 32 bits.
        const std::uint32_t ownAndLower = (LayerMask::Of(layer).bits << 1U) - 1U;
        _broadphase.FindNear(body.sweptBounds, {body.collider->TouchedLayers().bits & ownAndLower}, _near);
        for (const int index : _near) {
            const Body& other = _bodies[static_cast<std::size_t>(index)];
            // A body's own layer may also return the body itself, which the id comparison rejects.
            if ((other.leaf.layer != layer || other.id > body.id) && MayTouch(*body.collider, *other.collider)) {
                TestPair(body, other);
            }
        }
    }
    // `RunContacts` and the next step search this list by halves, so it has to be sorted.
    // Beginnings sort by time first and then by ids.
    std::ranges::sort(_touching);
    std::sort(_beginnings.begin(), _beginnings.end());
}

void PhysicsSystem::TestPair(const Body& a, const Body& b) {
    const Pair pair{std::min(a.id, b.id), std::max(a.id, b.id)};
    const bool touchesNow = Touches(a.volume, b.volume);
    if (touchesNow) {
        _touching.push_back(pair);
    }
    // This contact has already begun. If it is now over, its absence from `_touching` is what ends
    // it.
    if (std::ranges::binary_search(_touchedBefore, pair)) {
        return;
    }

    // The second volume is held at its end place and the first takes on all the motion. If a goes
    // from 0 to 4 and b from 10 to 8, a starts at 4 - 6 = -2, which is again 10 away from b.
    const Vec3 relativeMotion = a.motion - b.motion;
    Volume start = a.volume;
    start.center -= relativeMotion;
    const std::optional<float> time = FirstTouch(start, relativeMotion, b.volume);
    if (time || touchesNow) {
        // A touch that the sweep did not find counts as happening at the end of the step.
        _beginnings.push_back({time.value_or(1.0f), pair});
    }
}

void PhysicsSystem::Announce(Pair pair, Handler handler) {
    Tell(pair.older, pair.newer, handler);
    Tell(pair.newer, pair.older, handler);
}

void PhysicsSystem::Tell(BodyId own, BodyId other, Handler handler) {
    const Body* body = Find(own);
    if (body == nullptr) {
        return;
    }
    // A handler may add components and bodies, and disable either collider, so everything is looked up afresh.
    const GameObject& object = body->collider->Object();
    // The size is read anew on each pass because a handler may add components. Once the own
    // collider is disabled, the remaining listeners are passed over.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (listener == nullptr || !component.IsActiveAndEnabled() || Find(own) == nullptr) {
            continue;
        }
        if (const Body* otherBody = Find(other)) {
            RunGuarded("a contact handler", [&] { (listener->*handler)(*otherBody->collider); });
        }
    }
}

} // namespace engine
