/*
 * Turns the text of a node into an object or component of the tree around the context's object.
 * `ResolveReference` cuts the text at its first colon, has `FindObject` follow the left part, and
 * takes the right part as a class name. It then offers the candidates to `isWanted`, and a miss at
 * any step raises an error at the node.
 */
#include "engine/assets/ObjectPath.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/TypeName.h"

namespace engine {

GameObject& FindObject(std::string_view path, const DataNode& node, const ReadContext& context) {
    if (context.object == nullptr) {
        context.Fail(node, "only a template or a scene can refer to an object");
    }
    const Ref<Transform> found = context.object->GetTransform().Find(path);
    if (!found) {
        context.Fail(node, fmt::format("'{}' has no child '{}'", context.object->Name(), path));
    }
    return found->Object();
}

Ref<Component> FindComponent(const GameObject& object, const ClassInfo<Component>& type) {
    for (const auto& component : object.Components()) {
        if (type.IsInstance(*component)) {
            return component.get();
        }
    }
    return {};
}

Tracked& ResolveReference(const DataNode& node, const ReadContext& context, bool (*isWanted)(const Tracked&),
                          const std::type_info& wantedType) {
    if (!node.IsScalar()) {
        context.Expected(node, "the path of an object");
    }
    const std::string_view text = node.text;
    const std::size_t colon = text.find(':');
    // Without a colon `substr` runs to the end, so the whole text is the path.
    GameObject& object = FindObject(text.substr(0, colon), node, context);
    const ClassInfo<Component>* named =
        colon != std::string_view::npos ? &Types().Require<Component>(text.substr(colon + 1), node, context) : nullptr;

    // A named class rules out the object itself: "Door" may yield the object, "Door:Lamp" only a
    // component.
    if (named == nullptr && isWanted(object)) {
        return object;
    }
    for (const auto& component : object.Components()) {
        if (isWanted(*component) && (named == nullptr || named->IsInstance(*component))) {
            return *component;
        }
    }
    context.Fail(node, fmt::format("'{}' has no {}", text, TypeName(wantedType)));
}

} // namespace engine
