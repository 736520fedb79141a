#pragma once

namespace engine {

class Collider;

/// Implemented, publicly and beside `Component`, by a component that wants to know what the colliders of its own
/// object touch. It is called in the fixed step while it is active and enabled, and may destroy or disable anything.
class ContactListener {
public:
    virtual void OnContactBegin(Collider& other) = 0;

    /// The two have moved apart. A contact ends without this call when either collider is disabled or destroyed.
    virtual void OnContactEnd(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace engine
