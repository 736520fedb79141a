/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry a finished style. The
 * parser cuts the text at angle brackets and offers each piece that looks like a tag to a builder,
 * which either takes it or refuses it, and a refused piece is added as ordinary text. Each kind of
 * styling tag has its own stack of open values, so tags of different kinds may close in any order.
 * A character copies the tops of those stacks when it is added, so later tags cannot change it.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Upper limit for a size tag: `<size=2000%>` gives 10, not 20.
constexpr float kMaxScale = 10.0f;

// Opening and closing forms of these are swallowed whatever their value. The match is exact, so
// `<I>` stays in the text.
constexpr auto kUndrawnTags = std::to_array<std::string_view>(
    {"align", "cspace", "face", "font", "i", "indent", "kerning", "line-height", "link", "material", "material-ref",
     "mspace", "outline", "s", "shadow", "sub", "sup", "u", "wspace"});

constexpr auto kColorNames = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"black", "#000000"},
    {"blue", "#359CFF"},
    {"green", "#58C843"},
    {"orange", "#FF922B"},
    {"purple", "#A45CF0"},
    {"red", "#F4444A"},
    {"white", "#FFFFFF"},
    {"yellow", "#FFD23C"},
});

/// `<name=value>`, `<name attribute=value>` or `</name>`.
struct Tag {
    // The three views point into the text being parsed, so a tag must not outlive it.
    std::string_view name;
    std::string_view attribute;
    std::string_view value;
    bool isClosing = false;
};

// The first equals sign ends the name, so `link=a=b` has the value `a=b`. A space splits off an
// attribute only when it stands before that sign: `sprite name="Coin"` gives `sprite`, `name` and
// `Coin`, while `b x` keeps the whole of `b x` as its name and matches no tag.
Tag SplitTag(std::string_view inside) {
    Tag tag{.isClosing = inside.starts_with('/')};
    inside.remove_prefix(tag.isClosing ? 1 : 0);
    if (const std::size_t equals = inside.find('='); equals != std::string_view::npos) {
        tag.value = inside.substr(equals + 1);
        inside = inside.substr(0, equals);
        if (const std::size_t space = inside.find(' '); space != std::string_view::npos) {
            tag.attribute = inside.substr(space + 1);
            inside = inside.substr(0, space);
        }
    }
    tag.name = inside;
    // Without the length check, a lone quote would count as both the opening and the closing one.
    if (tag.value.size() >= 2 && tag.value.starts_with('"') && tag.value.ends_with('"')) {
        tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    return tag;
}

// The number must fill the whole text, so `12px`, an empty text and a value out of range all give
// nothing. The finite check is there because `from_chars` also reads `inf` and `nan`.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    const bool isValid = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    return isValid ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    const auto named = std::ranges::find(kColorNames, value, [](const auto& entry) { return entry.first; });
    return Color::Parse(named != kColorNames.end() ? named->second : value);
}

// The percent sign is required, so `<size=20>` is refused and appears as text. `80%` gives 0.8,
// and `-5%` is raised to 0.
std::optional<float> ParseScale(std::string_view value) {
    if (!value.ends_with('%')) {
        return std::nullopt;
    }
    const auto percent = ParseNumber<float>(value.substr(0, value.size() - 1));
    return percent ? std::optional(std::clamp(*percent / 100.0f, 0.0f, kMaxScale)) : std::nullopt;
}

// After a `#` comes one hexadecimal byte: `#80` is 128 / 255, about 0.5, and `#1FF` overflows the
// byte and is refused.
std::optional<float> ParseAlpha(std::string_view value) {
    if (value.starts_with('#')) {
        const auto byte = ParseNumber<std::uint8_t>(value.substr(1), 16);
        return byte ? std::optional(*byte / 255.0f) : std::nullopt;
    }
    const auto fraction = ParseNumber<float>(value);
    return fraction ? std::optional(Clamp01(*fraction)) : std::nullopt;
}

// A name is taken as it stands, without checking that such a sprite exists; that is settled when
// the text is shaped.
std::optional<SpriteKey> ParseSpriteKey(const Tag& tag) {
    if (tag.attribute == "name") {
        return std::string(tag.value);
    }
    return tag.attribute.empty() || tag.attribute == "index" ? ParseNumber<int>(tag.value) : std::nullopt;
}

/// The values of the tags of one kind that are open.
template <class Value>
class OpenTags {
public:
    /// False for an opening tag without a value.
    bool Apply(const Tag& tag, const std::optional<Value>& value) {
        // A closing tag with nothing open is accepted and has no effect, so a stray `</b>`
        // vanishes from the text.
        if (tag.isClosing && !_values.empty()) {
            _values.pop_back();
        } else if (!tag.isClosing && value) {
            _values.push_back(*value);
        }
        return tag.isClosing || value;
    }

    std::optional<Value> Innermost() const {
        return _values.empty() ? std::nullopt : std::optional<Value>(_values.back());
    }

private:
    std::vector<Value> _values;
};

class StyledTextBuilder {
public:
    void AddText(std::string_view text) {
        // No tag can take effect inside one piece of text, so a single style serves all its
        // characters.
        const CharacterStyle style = Style();
        for (const char32_t code : DecodeUtf8(text)) {
            _characters.push_back({.code = code, .style = style});
        }
    }

    /// False if it is no tag of ours, and then nothing has changed.
    bool AddTag(const Tag& tag) {
        if (tag.name == "color") {
            return _colors.Apply(tag, ParseColor(tag.value));
        }
        if (tag.name == "alpha") {
            return _alphas.Apply(tag, ParseAlpha(tag.value));
        }
        if (tag.name == "size") {
            return _scales.Apply(tag, ParseScale(tag.value));
        }
        if (tag.name == "b") {
            return _bolds.Apply(tag, true);
        }
        if (tag.name == "sprite") {
            return tag.isClosing || AddSprite(ParseSpriteKey(tag));
        }
        return std::ranges::find(kUndrawnTags, tag.name) != kUndrawnTags.end();
    }

    std::vector<StyledCharacter> Take() { return std::move(_characters); }

private:
    bool AddSprite(const std::optional<SpriteKey>& key) {
        if (key) {
            _characters.push_back({.code = kSpriteCharacter, .style = Style(), .sprite = key});
        }
        return key.has_value();
    }

    // An inner tag replaces the outer one and does not multiply with it: `<size=50%><size=80%>`
    // gives 0.8.
    CharacterStyle Style() const {
        return {.color = _colors.Innermost(),
                .alpha = _alphas.Innermost().value_or(1.0f),
                .scale = _scales.Innermost().value_or(1.0f),
                .isBold = _bolds.Innermost().value_or(false)};
    }

    std::vector<StyledCharacter> _characters;
    OpenTags<Color> _colors;
    OpenTags<float> _alphas;
    OpenTags<float> _scales;
    OpenTags<bool> _bolds;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    StyledTextBuilder builder;
    while (!text.empty()) {
        // Searching from index 1 skips a bracket at the very start, so each piece has at least one
        // byte and the loop must end. Brackets are ASCII, so a cut never falls inside a multi-byte
        // character.
        const std::size_t bracket = std::min(text.find_first_of("<>", 1), text.size());
        // A second `<` before any `>` makes the first one plain: `1<2<b>` is cut into `1`, `<2`
        // and the tag `<b>`.
        const bool looksLikeTag = text.starts_with('<') && text.substr(bracket).starts_with('>');
        if (looksLikeTag && builder.AddTag(SplitTag(text.substr(1, bracket - 1)))) {
            text.remove_prefix(bracket + 1);
        } else {
            // For a refused tag such as `<x>` this adds `<x`; the `>` is left to begin the next
            // piece.
            builder.AddText(text.substr(0, bracket));
            text.remove_prefix(bracket);
        }
    }
    return builder.Take();
}

std::vector<StyledCharacter> ParseLiteralText(std::string_view text) {
    StyledTextBuilder builder;
    builder.AddText(text);
    return builder.Take();
}

} // namespace engine
