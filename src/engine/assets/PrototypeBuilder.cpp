/*
 * Builds a tree of objects from data nodes, then fills in the components' fields. `BuildShape`
 * recurses through the children and notes each component created from the file in `_unread`,
 * together with its node. `ReadFields` must come after the outermost `BuildShape`, while the tree
 * and the nodes still live, because `_unread` holds bare pointers to both.
 */
#include "engine/assets/PrototypeBuilder.h"

#include "engine/assets/Codecs.h"

namespace engine {

std::unique_ptr<GameObject> PrototypeBuilder::BuildShape(const std::string& name, const DataNode& node) {
    auto object = std::make_unique<GameObject>(name, BuildTransform(node));
    for (const DataNode& entry : node.items) {
        if (entry.key == "active") {
            object->SetActive(ReadValue<bool>(entry, {.field = entry.key}));
        } else if (entry.key == "layer") {
            object->SetLayer(ReadValue<Layer>(entry, {.field = entry.key}));
        } else if (entry.key == "components") {
            for (const DataNode& component : entry.items) {
                AddComponent(*object, component);
            }
        } else if (entry.key == "children") {
            for (const DataNode& child : entry.items) {
                object->Adopt(BuildShape(child.key, child));
            }
        } else if (Types().Find<Transform>(entry.key) == nullptr) {
            // Keys that name a transform class were already used by `BuildTransform`, so they pass
            // here and anything else is refused.
            throw DataError(entry, fmt::format("an object has no key '{}'", entry.key));
        }
    }
    return object;
}

void PrototypeBuilder::ReadFields() {
    for (const auto& [component, fields] : _unread) {
        // The context's object is the component's own, so paths in its fields start there.
        Types().ClassOf(*component).Read(*component, *fields, {.object = &component->Object()});
    }
}

std::unique_ptr<Transform> PrototypeBuilder::BuildTransform(const DataNode& object) {
    std::unique_ptr<Transform> transform;
    for (const DataNode& entry : object.items) {
        if (const ClassInfo<Transform>* type = Types().Find<Transform>(entry.key)) {
            if (transform) {
                throw DataError(entry, fmt::format("'{}' is the object's second transform", entry.key));
            }
            transform = type->Create();
            _unread.push_back({transform.get(), &entry});
        }
    }
    // An object without a transform key gets a plain one, which has no node and so no entry in
    // `_unread`.
    return transform ? std::move(transform) : std::make_unique<Transform>();
}

void PrototypeBuilder::AddComponent(GameObject& object, const DataNode& node) {
    std::unique_ptr<Component> component = Types().Require<Component>(node.key, node, {}).Create();
    // The cast also catches subclasses of `Transform`, which would otherwise give the object a
    // second transform.
    if (dynamic_cast<Transform*>(component.get()) != nullptr) {
        throw DataError(node, fmt::format("{} has a key of its own, beside 'components'", node.key));
    }
    // The pointer is noted before the move empties `component`; the component's address stays the
    // same.
    _unread.push_back({component.get(), &node});
    object.AddComponent(std::move(component));
}

} // namespace engine
