/*
 * Throws the `DataError` for a key that matches no field of `owner`.
 */
#include "engine/assets/Fields.h"

namespace engine {

void detail::FailUnknownField(const DataNode& entry, const std::type_info& owner) {
    throw DataError(entry, fmt::format("{} has no field '{}'", TypeName(owner), entry.key));
}

} // namespace engine
