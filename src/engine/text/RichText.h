#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// What the tags around a character make of it.
struct CharacterStyle {
    std::optional<Color> color; ///< In place of the text's own.
    float alpha = 1.0f;
    float scale = 1.0f;
    bool isBold = false;

    bool operator==(const CharacterStyle&) const = default;
};

/// An inline sprite's index or name.
using SpriteKey = std::variant<int, std::string>;

/// Stands in the text where a sprite does.
inline constexpr char32_t kSpriteCharacter = U'\uFFFC';

struct StyledCharacter {
    char32_t code = 0;
    CharacterStyle style;
    std::optional<SpriteKey> sprite;
};

/// The characters of a UTF-8 text with these tags applied:
///
///     <color=#RRGGBB>, #RRGGBBAA or orange     <size=80%>     <b>     <alpha=#80> or <alpha=0.5>
///     <sprite name=Coin>     <sprite index=0> or <sprite=0>
///
/// A value may stand in double quotes. Tags nest, and one that is never closed lasts to the end. Common tags that we
/// do not draw (`<i>`, `<link=...>`) are dropped; whatever else looks like a tag is plain text. Never fails.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

/// The characters of a UTF-8 text in which nothing is a tag.
std::vector<StyledCharacter> ParseLiteralText(std::string_view text);

} // namespace engine
