/*
 * Keeps a transform's local values and works out its world placement only when it is read. The
 * world setters convert into the parent's space and hand on to the local ones, which store the
 * value and call `MarkMoved`. That makes the cached placement stale, along with those built on it,
 * until `Placed` runs `Place` again, parent first. Changes of parent or sibling order go through
 * the game objects' `Detach` and `Adopt`.
 */
#include "engine/scene/Transform.h"

#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Divides axis by axis, and takes the axis of `fallback` where the divisor is 0.
Vec3 DivideOr(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0.0f) {
            fallback[axis] = dividend[axis] / divisor[axis];
        }
    }
    return fallback;
}

// A world rotation is the parent's times the local one, so the parent's conjugate, its inverse at
// unit length, leaves the local part. Normalizing keeps rounding errors from adding up.
Quat SeenFrom(const Transform* parent, Quat worldRotation) {
    return parent != nullptr ? glm::normalize(glm::conjugate(parent->Rotation()) * worldRotation) : worldRotation;
}

} // namespace

void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("position", &Transform::position);
    fields.Add("rotation", &Transform::rotation);
    fields.Add("scale", &Transform::scale);
}

void Transform::SetOffset(Vec3 offset) {
    position = offset;
    MarkMoved();
}

void Transform::SetLocalRotation(Quat localRotation) {
    rotation = localRotation;
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 localScale) {
    scale = localScale;
    MarkMoved();
}

void Transform::SetPosition(Vec3 worldPosition) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::SetRotation(Quat worldRotation) {
    SetLocalRotation(SeenFrom(_parent, worldRotation));
}

void Transform::PinRotation(std::optional<Quat> worldRotation) {
    _pinnedRotation = worldRotation;
    MarkMoved();
}

void Transform::LookAt(Vec3 worldPoint) {
    const Vec3 direction = Normalized(worldPoint - Position());
    if (direction != Vec3(0.0f)) {
        SetRotation(LookRotation(direction));
    }
}

// Undoes `Place` from the top of the hierarchy down: subtract the position, turn back, divide by
// the scale. Unturned, with position 10 and scale 2, the point 16 gives (16 - 10) / 2 = 3.
Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideOr(glm::conjugate(RotationInParent()) * (inParent - LocalPosition()), scale, Vec3(0.0f));
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    GameObject& object = Object();
    GameObject& newParent = TheWorld().ParentFor(parent);
    if (object._isDying || object._parent == &newParent) {
        return;
    }
    // `IsBelow` is true for the transform itself, so an object cannot become its own parent
    // either. The check comes before `Detach`, so a throw leaves the hierarchy as it was.
    if (newParent.GetTransform().IsBelow(*this)) {
        throw std::invalid_argument(fmt::format("'{}' cannot be put below itself", object.Name()));
    }

    // Taken before the move, because the same local values mean another placement under the new
    // parent.
    const Placement before = Placed();
    newParent.Adopt(object.Detach());
    if (keep == Keep::WorldPlacement) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        // World scale 2 below a parent of world scale 4 becomes 0.5. An axis where the parent has
        // 0 keeps its local scale.
        SetLocalScale(DivideOr(before.scale, newParent.GetTransform().WorldScale(), scale));
    }
    object.RefreshActivity();
}

int Transform::ChildCount() const {
    return static_cast<int>(Object()._children.size());
}

Transform& Transform::Child(int index) const {
    return Object()._children.at(static_cast<std::size_t>(index))->GetTransform();
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    children.reserve(Object()._children.size());
    for (const auto& child : Object()._children) {
        children.emplace_back(child->GetTransform());
    }
    return children;
}

int Transform::SiblingIndex() const {
    const GameObject* parent = Object()._parent;
    return parent != nullptr ? parent->IndexOf(Object()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (GameObject* parent = Object()._parent) {
        auto& siblings = parent->_children;
        auto self = Object().Detach();
        parent->Adopt(std::move(self));
        const int last = static_cast<int>(siblings.size()) - 1;
        // `Adopt` has put the object last, and this carries it to its index: moving C to 1 in A B
        // C D goes through A B D C to A C B D.
        std::rotate(siblings.begin() + std::clamp(index, 0, last), siblings.end() - 1, siblings.end());
    }
}

bool Transform::IsBelow(const Transform& ancestor) const {
    const GameObject* object = &Object();
    while (object != nullptr && object != &ancestor.Object()) {
        object = object->_parent;
    }
    return object != nullptr;
}

// Takes one step and recurses on the rest: "Body/Head" finds the child "Body", then searches that
// for "Head". Of several children with one name, the first is taken.
Ref<Transform> Transform::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);

    Ref<Transform> next;
    if (step == ".") {
        next = this;
    } else if (step == "..") {
        next = Parent();
    } else {
        const auto& children = Object()._children;
        const auto found = std::ranges::find(children, step, &GameObject::Name);
        next = found != children.end() ? &(*found)->GetTransform() : nullptr;
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

void Transform::MarkMoved() {
    // Placing a transform places its ancestors first, so everything below a stale one is stale already.
    _isStale = true;
    if (std::exchange(_hasPlacedChild, false)) {
        for (const auto& child : Object()._children) {
            child->GetTransform().MarkMoved();
        }
    }
}

void Transform::Place() const {
    const Quat turn = RotationInParent();
    Mat4 local = glm::mat4_cast(turn);
    // Scaling the columns of the turn makes a point scaled first, then turned, then moved.
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] *= scale[axis];
    }
    local[3] = Vec4(LocalPosition(), 1.0f);

    if (_parent != nullptr) {
        const Placement& above = _parent->Placed();
        // Tells the parent's `MarkMoved` to go on to its children; without it this placement would
        // stay out of date when the parent moves.
        _parent->_hasPlacedChild = true;
        _placement = {above.matrix * local, above.rotation * turn, above.scale * scale};
    } else {
        _placement = {local, turn, scale};
    }
    _isStale = false;
}

Quat Transform::RotationInParent() const {
    return _pinnedRotation ? SeenFrom(_parent, *_pinnedRotation) : rotation;
}

} // namespace engine
