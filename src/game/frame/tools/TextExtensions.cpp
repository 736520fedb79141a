/*
 * Builds rich-text markup by putting an opening and a closing tag around a text. Nearly all
 * functions only choose the tag and format its value, then leave the assembly to one of the two
 * Wrap helpers; the sprite tag has a different shape and is put together on its own. The text goes
 * in unchanged, so tags already inside it stay in effect and calls can be nested.
 */
#include "game/frame/tools/TextExtensions.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"

using namespace engine;

namespace game {
namespace {

// For tags without a value: "Hi" with the tag "b" becomes "<b>Hi</b>".
std::string Wrap(std::string_view text, std::string_view tag) {
    return fmt::format("<{0}>{1}</{0}>", tag, text);
}

// For tags with a value, which only the opening tag carries: "Hi" with "indent" and 1.5 becomes
// "<indent=1.5>Hi</indent>". The value can be of any type that fmt can format, and it is written
// without quotes.
std::string Wrap(std::string_view text, std::string_view tag, const auto& value) {
    return fmt::format("<{0}={1}>{2}</{0}>", tag, value, text);
}

} // namespace

std::string WrapInAlign(std::string_view text, TextAlignment alignment) {
    return Wrap(text, "align", EnumName(alignment));
}

std::string WrapInAlpha(std::string_view text, float alpha) {
    return Wrap(text, "alpha", alpha);
}

std::string WrapInBold(std::string_view text) {
    return Wrap(text, "b");
}

std::string WrapInCharSpacing(std::string_view text, float spacing) {
    return Wrap(text, "cspace", spacing);
}

std::string WrapInColor(std::string_view text, Color color) {
    // The '#' is put in front here, as it is for the other tags that take a colour.
    return Wrap(text, "color", '#' + color.ToHex());
}

std::string WrapInFaceColor(std::string_view text, Color color) {
    return Wrap(text, "face", '#' + color.ToHex());
}

std::string WrapInFont(std::string_view text, std::string_view fontName) {
    return Wrap(text, "font", fontName);
}

std::string WrapInIndent(std::string_view text, float indent) {
    return Wrap(text, "indent", indent);
}

std::string WrapInItalic(std::string_view text) {
    return Wrap(text, "i");
}

std::string WrapInKerning(std::string_view text, float kerning) {
    return Wrap(text, "kerning", kerning);
}

std::string WrapInLineHeight(std::string_view text, float height) {
    return Wrap(text, "line-height", height);
}

std::string WrapInLink(std::string_view text, std::string_view linkURL) {
    return Wrap(text, "link", linkURL);
}

std::string WrapInMaterial(std::string_view text, std::string_view materialName) {
    return Wrap(text, "material", materialName);
}

std::string WrapInMaterialReference(std::string_view text, std::string_view materialRef) {
    return Wrap(text, "material-ref", materialRef);
}

std::string WrapInMonoSpace(std::string_view text, float amount) {
    // The unit is part of the value: 0.5 gives "<mspace=0.5em>".
    return Wrap(text, "mspace", fmt::format("{}em", amount));
}

std::string WrapInOutline(std::string_view text, Color color, float thickness, Color effectColor) {
    // The tag wants the thickness first, then the two colours, split by spaces; the parameters
    // come in another order.
    return Wrap(text, "outline", fmt::format("{} #{} #{}", thickness, color.ToHex(), effectColor.ToHex()));
}

std::string WrapInShadow(std::string_view text, Color color, Vec2 offset) {
    // The offset is one item, so only a comma splits its halves: (1.5, -0.5) starts the value with
    // "1.5,-0.5 #".
    return Wrap(text, "shadow", fmt::format("{},{} #{}", offset.x, offset.y, color.ToHex()));
}

std::string WrapInSizePercent(std::string_view text, int percent) {
    return Wrap(text, "size", fmt::format("{}%", percent));
}

std::string WrapInSprite(std::string_view text, std::string_view spriteName) {
    // Wrap would write "<sprite=...>", but here the value belongs to a name attribute, while the
    // closing tag stays the bare "</sprite>".
    return fmt::format("<sprite name={}>{}</sprite>", spriteName, text);
}

std::string WrapInStrike(std::string_view text) {
    return Wrap(text, "s");
}

std::string WrapInSubscript(std::string_view text) {
    return Wrap(text, "sub");
}

std::string WrapInSuperscript(std::string_view text) {
    return Wrap(text, "sup");
}

std::string WrapInUnderline(std::string_view text) {
    return Wrap(text, "u");
}

std::string WrapInWordSpacing(std::string_view text, float spacing) {
    return Wrap(text, "wspace", spacing);
}

} // namespace game
