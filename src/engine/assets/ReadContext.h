#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/assets/DataNode.h"

namespace engine {

class GameObject;

/// What is being read: enough to resolve a reference, and to say in an error which field is at fault.
struct ReadContext {
    /// The object that paths to other objects start from; null in a configuration asset.
    GameObject* object = nullptr;
    const std::type_info* owner = nullptr;
    std::string_view field;

    /// Throws "file:line: Owner.field: <message>".
    [[noreturn]] void Fail(const DataNode& node, std::string_view message) const;

    /// Throws "file:line: Owner.field: expected <what>, found <the node>".
    [[noreturn]] void Expected(const DataNode& node, std::string_view what) const;
};

} // namespace engine
