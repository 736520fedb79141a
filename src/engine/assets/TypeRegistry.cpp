/*
 * Maps names in data files to class descriptions and layers, and live objects back to their class
 * descriptions. Classes are grouped by base, so one name may stand for different things under
 * different bases. The templates in the header wrap these untyped functions and unpack the
 * `std::any`.
 */
#include "engine/assets/TypeRegistry.h"

#include "engine/assets/Fields.h"

namespace engine {

TypeRegistry::TypeRegistry() {
    AddTransform<Transform>("transform");
    // `AddLayer` keeps the first entry of a name, so adding either of these again later changes
    // nothing.
    AddLayer("Default", kDefaultLayer);
    AddLayer("UI", kUiLayer);
}

const Layer* TypeRegistry::FindLayer(std::string_view name) const {
    const auto found = _layers.find(name);
    return found != _layers.end() ? &found->second : nullptr;
}

void TypeRegistry::Add(const std::type_info& base, const std::type_info& type, std::string name, const std::any& info) {
    Family& family = _families[base];
    // Checked before either map is touched, so a clash leaves the family's entries as they were. A
    // class added under a second name is found by both, but `byType` keeps its first description.
    if (family.byName.contains(name)) {
        throw std::logic_error(fmt::format("Two kinds of {} are named '{}'", TypeName(base), name));
    }
    family.byName.emplace(std::move(name), info);
    family.byType.emplace(type, info);
}

const std::any* TypeRegistry::FindByName(const std::type_info& base, std::string_view name) const {
    const auto family = _families.find(base);
    if (family == _families.end()) {
        return nullptr;
    }
    const auto found = family->second.byName.find(name);
    return found != family->second.byName.end() ? &found->second : nullptr;
}

const std::any& TypeRegistry::RequireByType(const std::type_info& base, const std::type_info& type) const {
    if (const auto family = _families.find(base); family != _families.end()) {
        if (const auto found = family->second.byType.find(type); found != family->second.byType.end()) {
            return found->second;
        }
    }
    // A `std::logic_error`, not a `DataError`: the registration is at fault, not a data file.
    throw std::logic_error(fmt::format("{} is not registered as a {}", TypeName(type), TypeName(base)));
}

void TypeRegistry::FailUnknown(const std::type_info& base, std::string_view name, const DataNode& node,
                               const ReadContext& context) {
    context.Fail(node, fmt::format("unknown {} class '{}'", TypeName(base), name));
}

} // namespace engine
