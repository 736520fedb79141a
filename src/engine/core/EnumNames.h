#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of a scoped enum's values, taken from the compiler so that no second list can fall out of step.
// Only values from 0 to 63 are seen.

namespace engine {

template <class Enum>
struct EnumEntry {
    Enum value;
    std::string_view name;
};

namespace detail {

/// The signature ends in "Value = Colour::Red]" for an enumerator and in "Value = (Colour)7]" for any other value.
template <auto Value>
constexpr auto EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto kEnumCandidates = []<std::size_t... Values>(std::index_sequence<Values...>) {
    return std::array{EnumEntry<Enum>{static_cast<Enum>(Values), EnumeratorName<static_cast<Enum>(Values)>()}...};
}(std::make_index_sequence<64>());

template <class Enum>
inline constexpr auto kEnumEntries = [] {
    constexpr auto kIsNamed = [](const EnumEntry<Enum>& entry) { return !entry.name.empty(); };
    std::array<EnumEntry<Enum>, std::ranges::count_if(kEnumCandidates<Enum>, kIsNamed)> entries{};
    std::ranges::copy_if(kEnumCandidates<Enum>, entries.begin(), kIsNamed);
    return entries;
}();

} // namespace detail

/// Every enumerator, in value order.
template <class Enum>
constexpr std::span<const EnumEntry<Enum>> EnumEntries() {
    return detail::kEnumEntries<Enum>;
}

/// Empty for a value that has no enumerator.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto entries = EnumEntries<Enum>();
    const auto found = std::ranges::find(entries, value, &EnumEntry<Enum>::value);
    return found != entries.end() ? found->name : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    const auto entries = EnumEntries<Enum>();
    const auto found = std::ranges::find(entries, name, &EnumEntry<Enum>::name);
    return found != entries.end() ? std::optional(found->value) : std::nullopt;
}

} // namespace engine
