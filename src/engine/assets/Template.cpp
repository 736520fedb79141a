/*
 * Makes live copies of a template's object tree. The copier first builds objects and components of
 * the same classes, noting each original and its copy, and then copies the fields with that map
 * complete. `Instantiate` hands the finished tree to the world, places it and only then activates
 * it.
 */
#include "engine/assets/Template.h"

#include "engine/assets/CopyMap.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Copies a tree in two passes, because a field may refer to any component of it.
class TreeCopier {
public:
    std::unique_ptr<GameObject> Copy(const GameObject& root) {
        auto copy = CopyShape(root);
        for (const ComponentPair& pair : _components) {
            // By now the map knows the whole tree, so a field of the first component can refer to
            // a component of the last child.
            pair.type->Copy(*pair.original, *pair.copy, _map);
        }
        return copy;
    }

    const CopyMap& Map() const { return _map; }

private:
    struct ComponentPair {
        const ClassInfo<Component>* type;
        const Component* original;
        Component* copy;
    };

    template <class Base>
    std::unique_ptr<Base> CreateLike(const Base& original) {
        auto copy = Types().ClassOf(original).Create();
        // Keeps raw pointers, which stay good because the tree under construction owns the copies
        // until the second pass is over.
        _components.push_back({&Types().ClassOf<Component>(original), &original, copy.get()});
        _map.Add(original, *copy);
        return copy;
    }

    std::unique_ptr<GameObject> CopyShape(const GameObject& original) {
        const Transform& transform = original.GetTransform();
        auto copy = std::make_unique<GameObject>(original.Name(), CreateLike(transform));
        _map.Add(original, *copy);
        copy->SetActive(original.IsActive());
        copy->SetLayer(original.GetLayer());
        // Skips the first component, the transform, which the constructor has already been given.
        for (const auto& component : original.Components().subspan(1)) {
            copy->AddComponent(CreateLike(*component));
        }
        for (int i = 0; i < transform.ChildCount(); ++i) {
            copy->Adopt(CopyShape(transform.Child(i).Object()));
        }
        return copy;
    }

    CopyMap _map;
    std::vector<ComponentPair> _components;
};

} // namespace

Ref<Tracked> detail::Instantiate(const GameObject& root, const Tracked& wanted, Ref<Transform> parent,
                                 std::optional<Pose> worldPose) {
    TreeCopier copier;
    std::unique_ptr<GameObject> copy = copier.Copy(root);
    copy->SetName(root.Name() + "(Clone)");
    // `wanted` may be the root or one of its components; the map leads from either to its
    // counterpart in the copy.
    const Ref<Tracked> result = copier.Map().CopyOf(wanted.GetHandle());

    // The copy goes in inactive, so that it can be placed in the world before its hooks run.
    GameObject& object = *copy;
    object.SetActive(false);
    // Ownership moves to the world here, so `copy` is empty afterwards and the steps below go
    // through `object`.
    TheWorld().Admit(std::move(copy), parent);
    if (worldPose) {
        object.GetTransform().SetPosition(worldPose->position);
        object.GetTransform().SetRotation(worldPose->rotation);
    }
    // Restores the prototype's own state rather than forcing it on: a copy of an inactive root
    // stays inactive.
    object.SetActive(root.IsActive());
    return result;
}

} // namespace engine
