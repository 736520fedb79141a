/*
 * Declares functions that each return a new string and leave the text they are given alone. They
 * can be nested, and the innermost call yields the innermost tag: WrapInBold(WrapInItalic("Hi"))
 * gives "<b><i>Hi</i></b>".
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/TextBlock.h"

// Rich-text tags around a text. docs/ui.md lists those that have an effect on the screen.

namespace game {

// The value in the tag is the enumerator's name as EnumName spells it, so renaming an enumerator
// changes the markup.
std::string WrapInAlign(std::string_view text, engine::TextAlignment alignment);
std::string WrapInAlpha(std::string_view text, float alpha);
std::string WrapInBold(std::string_view text);
std::string WrapInCharSpacing(std::string_view text, float spacing);
std::string WrapInColor(std::string_view text, engine::Color color);
std::string WrapInFaceColor(std::string_view text, engine::Color color);
// The name must be the one the text renderer knows; it is not looked up here.
std::string WrapInFont(std::string_view text, std::string_view fontName);
std::string WrapInIndent(std::string_view text, float indent);
std::string WrapInItalic(std::string_view text);
std::string WrapInKerning(std::string_view text, float kerning);
std::string WrapInLineHeight(std::string_view text, float height);
std::string WrapInLink(std::string_view text, std::string_view linkURL);
std::string WrapInMaterial(std::string_view text, std::string_view materialName);
std::string WrapInMaterialReference(std::string_view text, std::string_view materialRef);
// The amount is in em, so it scales with the font size.
std::string WrapInMonoSpace(std::string_view text, float amount);
// Both colours are written to the tag, `color` before `effectColor`.
std::string WrapInOutline(std::string_view text, engine::Color color, float thickness, engine::Color effectColor);
std::string WrapInShadow(std::string_view text, engine::Color color, engine::Vec2 offset);
// In whole percent: 80 gives "<size=80%>", so a fraction such as 0.8 would be cut to 0.
std::string WrapInSizePercent(std::string_view text, int percent);
std::string WrapInSprite(std::string_view text, std::string_view spriteName);
std::string WrapInStrike(std::string_view text);
std::string WrapInSubscript(std::string_view text);
std::string WrapInSuperscript(std::string_view text);
std::string WrapInUnderline(std::string_view text);
std::string WrapInWordSpacing(std::string_view text, float spacing);

} // namespace game
