#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name as its source spells it, namespaces included: "game::Wallet".
std::string FullTypeName(const std::type_info& type);

/// A class's name without namespaces, also in its template arguments: "Wallet".
std::string TypeName(const std::type_info& type);

} // namespace engine
