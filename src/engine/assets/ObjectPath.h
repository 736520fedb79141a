#pragma once

#include <string_view>

#include "engine/assets/ClassInfo.h"
#include "engine/scene/GameObject.h"

// How a data file points at the objects and components of its own tree.

namespace engine {

/// Follows `path` from the context's object. Throws `DataError` at `node` if it leads nowhere.
GameObject& FindObject(std::string_view path, const DataNode& node, const ReadContext& context);

/// The object's first component of that class or of a subclass.
Ref<Component> FindComponent(const GameObject& object, const ClassInfo<Component>& type);

/// What "Some/Child" or "Some/Child:Class" names and `isWanted` accepts: the object, or else the first of its
/// components. `wantedType` is for the error if there is none.
Tracked& ResolveReference(const DataNode& node, const ReadContext& context, bool (*isWanted)(const Tracked&),
                          const std::type_info& wantedType);

} // namespace engine
