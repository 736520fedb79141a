/*
 * Measures and lays out short texts and checks kerning, line breaks, alignment, shrinking, carets,
 * font fallback and outlines. Many expected sizes are ratios of other measurements rather than
 * figures from the font. UseFonts rewrites the font configuration and reboots to load it; a font
 * is opened when first needed, so a bad one shows up in a later call.
 */
#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TextLayoutTest : public EngineTest {
protected:
    static TextBlock Block(std::string_view text) {
        TextBlock block;
        block.SetText(text);
        return block;
    }

    static Vec2 SizeOf(std::string_view text) { return Block(text).Measure(); }

    /// The lines of `text` where `widest` only just fits, with a bar between each two.
    static std::string Wrapped(std::string_view text, std::string_view widest) {
        // Measure scales with the font size, while the breaker works on widths for a font size of
        // 1, hence the division. The extra 0.1 absorbs rounding; with an empty widest it is the
        // whole width.
        const float width = SizeOf(widest).x / TextBlock().FontSize() + 0.1f;
        std::vector<std::string> lines;
        for (const TextLine& line : BreakLines(ShapeText(ParseLiteralText(text)), width)) {
            // Lines count code points, not bytes, so the text is decoded before it is cut.
            lines.push_back(EncodeUtf8(DecodeUtf8(text).substr(line.first, line.end - line.first)));
        }
        return fmt::format("{}", fmt::join(lines, "|"));
    }

    void UseFonts(std::string_view font, std::string_view fallback) {
        WriteContent("Fonts/FontConfig.yaml",
                     fmt::format("type: FontConfig\nfontFile: {}\nfallbackFile: {}", font, fallback));
        Reboot();
    }
};

TEST_F(TextLayoutTest, PairsAreKernedEvenAcrossAChangeOfColour) {
    EXPECT_LT(SizeOf("AV").x, SizeOf("A").x + SizeOf("V").x - 1.0f);
    EXPECT_EQ(SizeOf("A<color=#F00>V"), SizeOf("AV"));
}

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
    struct Case {
        const char *text, *widest, *lines;
    };
    // A space that ends a line hangs past the width, a newline belongs to the line it ends, and a
    // final one opens an empty line. A hyphen allows a break after it, but not before a digit, and
    // a word wider than the line is split.
    for (const Case c : {Case{"one two three", "one two", "one two |three"},
                         Case{"one\n\ntwo\n", "one two", "one\n|\n|two\n|"}, Case{"well-known", "known", "well-|known"},
                         Case{"hit -25", "hit -2", "hit |-25"}, Case{"a mmmmm", "mm", "a |mm|mm|m"},
                         Case{"mm", "", "m|m"}, Case{"a 双子城堡", "a 双子", "a 双子|城堡"}, Case{"", "a", ""}}) {
        EXPECT_EQ(Wrapped(c.text, c.widest), c.lines);
    }
}

TEST_F(TextLayoutTest, AlignmentPutsTheLineAgainstTheBoxAndItsOutlineInside) {
    TextBlock block = Block("Keep");
    block.SetOutline({.width = 0.1f});
    const Rect box{{0.0f, 0.0f}, {400.0f, 200.0f}};

    block.SetAlignment(TextAlignment::TopLeft);
    // The outline of 0.1 at the default font size of 40 takes 4 from the sides: 0 + 4 on the left,
    // 400 - 4 on the right. Height is not inset, and y grows upwards, so the top is 200.
    EXPECT_NEAR(block.LayoutIn(box).Caret(0).min.x, 4.0f, 0.01f);
    EXPECT_NEAR(block.LayoutIn(box).Caret(0).max.y, 200.0f, 0.01f);

    block.SetAlignment(TextAlignment::BottomRight);
    EXPECT_NEAR(block.LayoutIn(box).Caret(4).min.x, 396.0f, 0.01f);
    EXPECT_NEAR(block.LayoutIn(box).Caret(4).min.y, 0.0f, 0.01f);
}

TEST_F(TextLayoutTest, ShrinksNoMoreThanItMustAndRatherThanSplitAWord) {
    TextBlock block = Block("Shellback");
    block.SetWraps(true);
    block.SetMinFontSize(10.0f);
    const Vec2 full = block.Measure();
    const auto sizeIn = [&](Vec2 share) { return block.LayoutIn({{}, full * share}).FontSize(); };

    EXPECT_EQ(sizeIn({1.0f, 1.0f}), 40.0f);
    // The height would allow several lines, but a single word is shrunk to 40 * 0.75 = 30 instead
    // of being split.
    EXPECT_NEAR(sizeIn({0.75f, 9.0f}), 30.0f, 0.2f);
    EXPECT_NEAR(sizeIn({9.0f, 0.5f}), 20.0f, 0.2f);
    EXPECT_EQ(sizeIn({0.0f, 0.0f}), 10.0f);
}

TEST_F(TextLayoutTest, MeasuresFollowEveryChange) {
    TextBlock block = Block("<size=200%>ab</size> cd");
    const Vec2 rich = block.Measure();
    EXPECT_EQ(block.CharacterCount(), 5);
    EXPECT_FLOAT_EQ(rich.y, 2.0f * SizeOf("ab").y);

    block.SetFontSize(20.0f);
    EXPECT_EQ(block.Measure(), rich * 0.5f);
    block.SetWraps(true);
    // One line needs half of rich.x at size 20, so 0.45 forces a wrap at the space. The
    // double-size line is 0.5 of rich.y and the plain one half that, 0.75 together.
    EXPECT_FLOAT_EQ(block.Measure(rich.x * 0.45f).y, rich.y * 0.75f);
    block.SetLiteral(true);
    EXPECT_EQ(block.CharacterCount(), 23);
    block.SetText("");
    EXPECT_EQ(block.Measure().x, 0.0f);
}

TEST_F(TextLayoutTest, EveryCaretIsFoundAgainFromItsPlace) {
    TextBlock block = Block("fié龙 \U0001F600\nW\n");
    const TextLayout& layout = block.LayoutIn({{}, {300.0f, 300.0f}});
    ASSERT_EQ(block.CharacterCount(), 9);
    for (std::size_t index = 0; index <= 9; ++index) {
        EXPECT_EQ(layout.NearestCaret(layout.Caret(index).Center() + Vec2(2.0f, -3.0f)), index);
    }
}

TEST_F(TextLayoutTest, TheFallbackServesOnlyWhatTheFontLacks) {
    const Typeface* primary = &Fonts().Primary();
    EXPECT_EQ(&Fonts().TypefaceFor(U'é'), primary);
    EXPECT_NE(&Fonts().TypefaceFor(U'龙'), primary);
    EXPECT_EQ(&Fonts().TypefaceFor(U'\U0001F600'), primary);
}

TEST_F(TextLayoutTest, AMissingOrDamagedFontIsAnErrorThatSaysWhichOnceItIsNeeded) {
    const std::string font = Fonts().Config().fontFile;
    UseFonts("/nowhere/Lost.otf", font);
    // The fontFile entry stands on the second line of the file that UseFonts writes.
    EXPECT_THAT([] { Fonts().Primary(); }, ThrowsMessage<DataError>(HasSubstr("FontConfig.yaml:2: ")));

    WriteContent("Broken.otf", "no font");
    UseFonts(font, Assets().Locate("Broken", ".otf")->location.string());
    // This word needs the primary font alone, so the broken fallback goes unnoticed until 龙 asks
    // for it.
    EXPECT_GT(SizeOf("Wren").x, 0.0f);
    EXPECT_THAT([] { SizeOf("龙"); }, ThrowsMessage<DataError>(HasSubstr("Broken.otf")));
}

TEST_F(TextLayoutTest, AnOutlineLeavesNoHoleInASmallCounter) {
    const Typeface& font = Fonts().Primary();
    const GlyphBitmap letter = font.Rasterize(font.Shape(U"8").front().id, 64, false);
    const GlyphBitmap outline = Outline(letter, 10.0f, 5.0f);

    // 10 on either side makes 20; the last argument adds 5 more to the height.
    ASSERT_EQ(outline.size, letter.size + Vec2Int(20, 25));
    for (int y = 2; y < outline.size.y - 2; ++y) {
        // The middle column passes through both counters of the 8, so a gap in the outline would
        // show as a value below 255.
        EXPECT_EQ(outline.At(outline.size.x / 2, y), 255) << "in row " << y;
    }
    EXPECT_EQ(outline.At(0, 0), 0);
}

} // namespace
} // namespace engine
