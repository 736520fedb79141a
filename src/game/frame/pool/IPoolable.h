#pragma once

namespace game {

/// A part of a pooled object that must know where each of its lives begins and ends.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// The copy has just been activated, and is not yet in its place.
    virtual void OnSpawn() = 0;

    /// The copy has just been deactivated and put back below its pool.
    virtual void OnDespawn() = 0;
};

} // namespace game
