/*
 * Feeds marked-up strings to the rich text parser and checks the characters and styles that come
 * out. Shown reduces a result to its plain text, which tells a tag that was understood from one
 * left standing. The last test runs stored inputs through the fuzzer's own target.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "fuzz/RichTextTarget.h"

namespace engine {
namespace {

std::string Shown(const std::vector<StyledCharacter>& characters) {
    std::u32string codes;
    for (const StyledCharacter& character : characters) {
        codes.push_back(character.code);
    }
    return EncodeUtf8(codes);
}

TEST(RichTextTest, TagsNestAndAnUnclosedOneLastsToTheEnd) {
    const auto text = ParseRichText(
        "a<color=#FF0000>b<size=50%><color=\"#00FF0080\">c</color><b>d</size></color>"
        "<alpha=#00>e<alpha=0.5>f</alpha></b>g");
    // An assertion, since the loop below indexes text by the seven expected styles. Tags close by
    // kind, not strictly in order: closing size leaves the later bold open. Closing the inner
    // alpha falls back to the outer one of 0, which g keeps.
    ASSERT_EQ(Shown(text), "abcdefg");
    const std::vector<CharacterStyle> expected{
        {},
        {.color = kRed},
        {.color = Color::FromBytes({0, 255, 0, 128}), .scale = 0.5f},
        {.color = kRed, .scale = 0.5f, .isBold = true},
        {.alpha = 0.0f, .isBold = true},
        {.alpha = 0.5f, .isBold = true},
        {.alpha = 0.0f},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(text[i].style, expected[i]) << "at " << i;
    }
}

TEST(RichTextTest, ASpriteIsOneCharacterWithANameOrAnIndex) {
    const auto text =
        ParseRichText(R"(<sprite name=Coin></sprite><sprite name="Big Gem"><sprite index="0"><sprite=3>)");
    std::vector<SpriteKey> keys;
    keys.reserve(text.size());
    for (const StyledCharacter& character : text) {
        keys.push_back(character.sprite.value());
    }
    EXPECT_EQ(keys, (std::vector<SpriteKey>{"Coin", "Big Gem", 0, 3}));
}

TEST(RichTextTest, TagsThatWeDoNotDrawVanish) {
    EXPECT_EQ(
        Shown(ParseRichText("<i>a</i><link=http://x/?a=b c>b</link><outline=1 #000000FF #FFFFFFFF>c</b></color>")),
        "abc");
}

TEST(RichTextTest, AColourMayBeNamed) {
    EXPECT_EQ(ParseRichText("<color=orange>a").at(0).style.color, Color::Parse("#FF922B"));
}

TEST(RichTextTest, WhatIsNoTagIsShownAsItStands) {
    for (const char* text : {"1 < 2 > 0", "<", ">", "<>", "</>", "<wave>x</wave>", "a<color=#FF0000", "<color=pink>",
                             "<size=nan%>", "<size=1e99%>", "<alpha=#100>", "<sprite>", "<sprite=99999999999>"}) {
        EXPECT_EQ(Shown(ParseRichText(text)), text);
    }
    // The first bracket starts no tag and stands alone as text; reading resumes right after it, so
    // the bold tag still counts.
    EXPECT_EQ(Shown(ParseRichText("<<b>x>")), "<x>");
    EXPECT_EQ(Shown(ParseLiteralText("<b>Bob</b><sprite=0>")), "<b>Bob</b><sprite=0>");
}

TEST(RichTextTest, InvalidUtf8IsReplacedAndTheRestSurvives) {
    // A broken sequence becomes one U+FFFD however many bytes it has: the three of the encoded
    // surrogate ED A0 80 give one. The cut-off E9 BE does not swallow the bracket after it, so the
    // closing tag still vanishes.
    EXPECT_EQ(Shown(ParseRichText("é龙\xFF<b>x\xE9\xBE</b>y\xED\xA0\x80z\xF0")), "é龙\uFFFDx\uFFFDy\uFFFDz\uFFFD");
}

TEST(RichTextTest, NothingThatTheFuzzerFoundUpsetsTheParser) {
    for (const auto& entry : std::filesystem::directory_iterator(TWINKEEP_SOURCE_DIR "/tests/fuzz/corpus/RichText")) {
        ExerciseRichText(ReadFile(entry.path()));
    }
}

} // namespace
} // namespace engine
