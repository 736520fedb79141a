#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a change of parent leaves as it is.
enum class Keep { WorldPlacement, LocalPlacement };

/// An object's place in space and in the hierarchy. Every object has exactly one.
class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    Vec3 LocalPosition() const { return Origin() + position; }
    void SetLocalPosition(Vec3 localPosition) { SetOffset(localPosition - Origin()); }
    Quat LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat localRotation);
    Vec3 LocalEulerAngles() const { return ToEuler(rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 localScale);
    void SetLocalScale(float uniformScale) { SetLocalScale(Vec3(uniformScale)); }

    /// The local position as a data file gives it: for a UI element, from its anchors.
    Vec3 Offset() const { return position; }
    void SetOffset(Vec3 offset);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 worldPosition);
    Quat Rotation() const { return Placed().rotation; }
    void SetRotation(Quat worldRotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    /// Holds it at this rotation in the world, however it and the objects above it are turned. Empty lets it go.
    void PinRotation(std::optional<Quat> worldRotation);

    /// The product of the scales up the hierarchy: exact unless a turned object has an unevenly scaled ancestor.
    Vec3 WorldScale() const { return Placed().scale; }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Right() const { return Rotation() * kRight; }

    /// Does nothing when the point is the object's own position.
    void LookAt(Vec3 worldPoint);

    const Mat4& LocalToWorld() const { return Placed().matrix; }
    Vec3 TransformPoint(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1.0f); }

    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;

    /// Empty at the top of the scene.
    Ref<Transform> Parent() const { return _parent; }

    /// Makes this the last child of `parent`, or of the scene when that is empty; nothing happens to an object that
    /// is already there or is being destroyed. Throws `std::invalid_argument` for a parent that lies below it.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPlacement);

    int ChildCount() const;
    Transform& Child(int index) const;

    /// A copy of the list, so the hierarchy may change while it is walked.
    std::vector<Ref<Transform>> Children() const;

    int SiblingIndex() const;

    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);

    /// True for the transform itself too.
    bool IsBelow(const Transform& ancestor) const;

    /// Follows a path such as "Body/Head" or "../Bar"; "." is the transform itself. Empty if it leads nowhere.
    Ref<Transform> Find(std::string_view path);

protected:
    /// The point of the parent's space that the stored position is measured from.
    virtual Vec3 Origin() const { return Vec3(0.0f); }

    /// To be called whenever `Origin` changes, of this transform or of its children.
    void MarkMoved();

    /// A child has come, gone or changed places. The hierarchy is in mid-change and must not be touched.
    virtual void OnChildrenChanged() {}

    // For a subclass's `Describe` only: a change must go through the setters.
    Vec3 position{0.0f};
    Quat rotation = kNoRotation;
    Vec3 scale{1.0f};

private:
    friend class GameObject;

    struct Placement {
        Mat4 matrix{1.0f};
        Quat rotation = kNoRotation;
        Vec3 scale{1.0f};
    };

    const Placement& Placed() const {
        if (_isStale) {
            Place();
        }
        return _placement;
    }

    void Place() const;
    Quat RotationInParent() const;

    Transform* _parent = nullptr;
    std::optional<Quat> _pinnedRotation;
    mutable Placement _placement;
    mutable bool _isStale = true;
    mutable bool _hasPlacedChild = false;
};

} // namespace engine
