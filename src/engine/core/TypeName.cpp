/*
 * Demangles a type's name and then cuts qualifiers out of the text.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. It returns null on failure, and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();

    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    for (auto at = name.find(kAnonymous); at != std::string::npos; at = name.find(kAnonymous)) {
        name.erase(at, kAnonymous.size());
    }
    return name;
}

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    for (auto colons = name.find("::"); colons != std::string::npos; colons = name.find("::")) {
        // Erases from the last separator through the colons: "a::Box<b::Item>" becomes
        // "Box<b::Item>", then "Box<Item>".
        const auto separator = name.find_last_of("<, ", colons);
        const auto start = separator == std::string::npos ? 0 : separator + 1;
        name.erase(start, colons + 2 - start);
    }
    return name;
}

} // namespace engine
