/*
 * Binds a written call to a live component and one of its methods. The text is split into an
 * optional path, a class and a method, and the class must be registered before the search for a
 * target begins. The method is looked up last, on the named class.
 */
#include "engine/assets/Operation.h"

#include <fmt/format.h>

#include "engine/assets/ObjectPath.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

Operation Operation::Resolve(const DataNode& node, const ReadContext& context) {
    const std::string_view text = node.text;
    const std::size_t colon = text.find(':');
    const bool hasPath = colon != std::string_view::npos;
    const std::string_view call = hasPath ? text.substr(colon + 1) : text;
    // The dot is sought after the colon, so "A.b/C:Window.Close" gives the path "A.b/C", class
    // "Window" and method "Close".
    const std::size_t dot = call.find('.');
    if (!node.IsScalar() || dot == std::string_view::npos) {
        context.Expected(node, "an operation such as 'Window.Close'");
    }
    const std::string_view className = call.substr(0, dot);
    const std::string_view methodName = call.substr(dot + 1);
    const ClassInfo<Component>& type = Types().Require<Component>(className, node, context);

    Ref<Component> target;
    Ref<Transform> holder = FindObject(hasPath ? text.substr(0, colon) : ".", node, context).GetTransform();
    while (holder && !target) {
        target = FindComponent(holder->Object(), type);
        // An explicit path allows a single pass; without one the search climbs until a holder has
        // the component or no parent is left.
        holder = hasPath ? nullptr : holder->Parent();
    }
    if (!target) {
        context.Fail(node, fmt::format("found no {} for '{}'", className, text));
    }

    auto method = type.FindOperation(methodName);
    if (!method) {
        context.Fail(node, fmt::format("{} has no operation '{}'", className, methodName));
    }
    return {target, std::move(method)};
}

} // namespace engine
