#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ClassInfo.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Turns an expanded template into objects outside the scene. It takes two steps because a field may refer to any
/// component of the tree, or to a template that refers back to this one.
class PrototypeBuilder {
public:
    /// The objects and their components, all fields at their defaults. `node` must outlive the builder.
    std::unique_ptr<GameObject> BuildShape(const std::string& name, const DataNode& node);

    void ReadFields();

private:
    struct Unread {
        Component* component;
        const DataNode* fields;
    };

    std::unique_ptr<Transform> BuildTransform(const DataNode& object);
    void AddComponent(GameObject& object, const DataNode& node);

    std::vector<Unread> _unread;
};

} // namespace engine
