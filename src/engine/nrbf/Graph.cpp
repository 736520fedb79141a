/*
 * Looks up a name in the layout and returns the value at the same index, so both vectors must run
 * in parallel.
 */
#include "engine/nrbf/Graph.h"

#include <algorithm>

namespace engine::nrbf {

const Value* Instance::Find(std::string_view memberName) const {
    const auto found = std::ranges::find(layout->members, memberName, &Member::name);
    return found != layout->members.end() ? &members[static_cast<std::size_t>(found - layout->members.begin())]
                                          : nullptr;
}

} // namespace engine::nrbf
