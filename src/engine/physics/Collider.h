#pragma once

#include <cstdint>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A trigger that follows its transform. It stops nothing: what it touches is told to the `ContactListener`s of
/// its object. Two colliders touch only if each has the other's layer in its `touches`.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    /// Where it is right now, enabled or not.
    virtual Volume GetVolume() const = 0;
    Bounds GetBounds() const { return BoundsOf(GetVolume()); }

    /// Flat colliders lie in the xy plane, whatever their z, and meet only each other.
    virtual bool IsFlat() const { return false; }

    LayerMask TouchedLayers() const { return touches; }

    /// Says that it was put here rather than moved here: the way to this place is not swept, and all of the way
    /// from it is. A collider that has just been enabled otherwise starts from where the next fixed step finds it.
    void MarkPlaced();

protected:
    /// A volume with no size, at the collider's centre.
    Volume Pose() const;
    Vec3 Scale() const;

private:
    void OnEnable() final;
    void OnDisable() final;

    Vec3 center{0.0f};
    LayerMask touches = kAllLayers;

    std::uint64_t _bodyId = 0;
};

} // namespace engine
