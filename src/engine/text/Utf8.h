#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Each invalid sequence becomes one `kReplacementCharacter`.
std::u32string DecodeUtf8(std::string_view text);

/// Throws for a value that is not a Unicode character.
std::string EncodeUtf8(std::u32string_view text);

} // namespace engine
