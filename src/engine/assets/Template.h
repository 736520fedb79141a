#pragma once

#include <optional>

#include "engine/scene/GameObject.h"

namespace engine {

/// A tree of objects to make copies of, seen through its root (`T` is `GameObject`) or through one of the root's
/// components. The prototype's fields can be read; its hooks never run.
template <class T = GameObject>
class Template {
public:
    Template() = default;
    explicit Template(Ref<const T> prototype) : _prototype(prototype) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Template(const Template<U>& other) : _prototype(other.Prototype()) {}

    explicit operator bool() const { return bool(_prototype); }
    const T& operator*() const { return *_prototype; }
    const T* operator->() const { return &*_prototype; }
    Ref<const T> Prototype() const { return _prototype; }

    const GameObject& Object() const {
        if constexpr (std::same_as<T, GameObject>) {
            return *_prototype;
        } else {
            return _prototype->Object();
        }
    }

    /// The same tree seen through another component of its root; empty when the root has none of that class.
    template <class U>
    Template<U> As() const {
        if constexpr (std::same_as<U, GameObject>) {
            return Template<U>(Object());
        } else {
            return Template<U>(Object().template GetComponent<U>());
        }
    }

    auto operator<=>(const Template&) const = default;

private:
    Ref<const T> _prototype;
};

struct Pose {
    Vec3 position{0.0f};
    Quat rotation = kNoRotation;
};

namespace detail {

/// Copies the tree below `root` into the scene and returns the copy of `wanted`, which is a part of that tree.
Ref<Tracked> Instantiate(const GameObject& root, const Tracked& wanted, Ref<Transform> parent,
                         std::optional<Pose> worldPose);

} // namespace detail

/// Puts a copy named "<name>(Clone)" into the scene, at the template's local placement below `parent`. References
/// within the tree point into the copy. The creation and enable hooks of its active objects run before this returns.
template <class T>
Ref<T> Instantiate(const Template<T>& original, Ref<Transform> parent = {}) {
    return detail::Instantiate(original.Object(), *original, parent, std::nullopt).template As<T>();
}

/// The same at a world position and rotation, which the hooks already see.
template <class T>
Ref<T> Instantiate(const Template<T>& original, Vec3 position, Quat rotation, Ref<Transform> parent = {}) {
    return detail::Instantiate(original.Object(), *original, parent, Pose{position, rotation}).template As<T>();
}

} // namespace engine
