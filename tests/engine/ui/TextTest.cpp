/*
 * Checks that layouts resize when a Text changes, and that drawing emits only the visible
 * characters.
 */
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using TextTest = UiTest;

TEST_F(TextTest, LayoutsFollowAChangeOfText) {
    Show(R"(
rect: {size: [300, 0]}
components: {Column: {fit: Height}}
children:
  Word: {rect: {}, components: {Text: {text: a}, FitToGraphic: {}}}
  Story: {rect: {size: [300, 0]}, components: {Text: {text: a, wraps: true}, FitToGraphic: {fit: Height}}}
)");
    const Vec2 letter = Get("Word")->Size();
    // Each of the two texts starts as a single line.
    EXPECT_FLOAT_EQ(Get()->Size().y, 2.0f * letter.y);

    Get<Text>("Word")->SetText("aaaa");
    Get<Text>("Story")->SetText("wwwwww wwwwww wwwwww");
    Step();
    EXPECT_NEAR(Get("Word")->Size().x, 4.0f * letter.x, 4.0f);
    // Story wraps into three lines, one for each word, and Word still has one.
    EXPECT_FLOAT_EQ(Get()->Size().y, 4.0f * letter.y);
}

TEST_F(TextTest, OnlyTheVisibleCharactersAreDrawn) {
    Show("{rect: {size: 500}, components: {Text: {text: a<b>bc</b>d}}}");
    // Tags do not count, which leaves four characters. Each one drawn adds a quad of four
    // vertices, and a limit of 9 shows all four.
    for (const auto& [limit, quads] : {std::pair{0, 0}, {2, 2}, {9, 4}}) {
        Get<Text>()->SetMaxVisibleCharacters(limit);
        DrawList list;
        Ui().Draw(list);
        EXPECT_EQ(std::ssize(list.Vertices()), 4 * quads);
    }
}

} // namespace
} // namespace engine
