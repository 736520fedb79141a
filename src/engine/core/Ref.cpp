#include "engine/core/Ref.h"

#include <fmt/format.h>

#include "engine/core/TypeName.h"

namespace engine {
namespace {

// A Ref may name a class that is only declared, and typeid accepts no more than a pointer to such a class.
std::string PointeeName(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    return name;
}

} // namespace

DeadReference::DeadReference(const std::type_info& pointerType, bool wasSet)
    : std::logic_error(fmt::format("A Ref<{}> was used {}", PointeeName(pointerType),
                                   wasSet ? "after its object was destroyed" : "while empty")) {}

} // namespace engine
