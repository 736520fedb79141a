#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

namespace engine {

template <class T>
class Fields;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A text and how it is set: the part that `Text` and `WorldText` share. It is laid out only when it is measured or
/// drawn, and again only after a change.
///
/// Characters are counted as they are laid out: a tag is none, and a sprite, a space or a line feed is one.
class TextBlock {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    static void Describe(Fields<TextBlock>& fields);

    virtual ~TextBlock() = default;

    /// UTF-8, with the tags of `ParseRichText`.
    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);

    /// A literal text shows its tags instead of obeying them, as anything that a player has typed must.
    bool IsLiteral() const { return literal; }
    void SetLiteral(bool isLiteral);

    /// The height of an em, in local units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);

    /// With one, the text shrinks as far as that to fit its box.
    void SetMinFontSize(std::optional<float> size) { minFontSize = size; }

    void SetAlignment(TextAlignment newAlignment) { alignment = newAlignment; }
    void SetWraps(bool isWrapping);

    const TextOutline& GetOutline() const { return outline; }
    void SetOutline(const TextOutline& newOutline);

    /// The characters beyond this many are hidden but keep their places. The limit outlasts a change of text.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = std::max(count, 0); }

    int CharacterCount() const { return static_cast<int>(Shaped().characters.size()); }

    /// The box that the text needs at its full font size, given that much width to wrap in.
    Vec2 Measure(float width = std::numeric_limits<float>::infinity()) const;

    /// Good until the next call or change.
    const TextLayout& LayoutIn(const Rect& box) const;

protected:
    void DrawText(DrawList& list, const Mat4& toScreen, const Rect& box, Color color, Color tint,
                  bool isPictured = false) const;

    const ShapedText& Shaped() const;

private:
    template <class Room, class Result>
    struct Cached {
        TextFormat format;
        Room room;
        Result result;
    };

    /// What `Measure` answers may have changed.
    virtual void OnMeasureChanged() {}

    TextFormat Format() const;
    void ForgetShape();

    std::string text;
    bool literal = false;
    float fontSize = 40.0f;
    std::optional<float> minFontSize;
    TextAlignment alignment = TextAlignment::Center;
    bool wraps = false;
    TextOutline outline;

    int _maxVisibleCharacters = kAllCharacters;
    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<Cached<Rect, TextLayout>> _layout;
    mutable std::optional<Cached<float, Vec2>> _unboundedSize;
    mutable std::optional<Cached<float, Vec2>> _boundedSize;
};

} // namespace engine
