/*
 * Turns a fault in a data file into a `DataError` whose message starts with the owner and field
 * being read, as far as those are known.
 */
#include "engine/assets/ReadContext.h"

#include <fmt/format.h>

#include "engine/core/TypeName.h"

namespace engine {

void ReadContext::Fail(const DataNode& node, std::string_view message) const {
    std::string subject = owner != nullptr ? TypeName(*owner) : std::string();
    // The dot needs both halves: owner `Door` alone gives "Door: ...", with field `speed`
    // "Door.speed: ...".
    subject += subject.empty() || field.empty() ? "" : ".";
    subject += field;
    throw DataError(node, subject.empty() ? std::string(message) : fmt::format("{}: {}", subject, message));
}

void ReadContext::Expected(const DataNode& node, std::string_view what) const {
    Fail(node, fmt::format("expected {}, found {}", what, node.Summary()));
}

} // namespace engine
