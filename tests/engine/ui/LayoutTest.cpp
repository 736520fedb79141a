/*
 * Checks where rectangles land for given data, how the canvas scales with the screen, and how Row,
 * Column and Grid place and size their children. Each test shows a small scene and compares
 * Bounds, which lists left, bottom, right and top in canvas units with y pointing up. Changes made
 * afterwards take effect at the next Step, or at once through RebuildLayout. Paragraph stands in
 * for wrapping text and counts how often it is measured.
 */
#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LayoutTest = UiTest;

/// Keeps its area, as a wrapping text roughly does.
struct Paragraph : Graphic {
    // The height follows from the current width, so the width must be settled first: 40000 gives
    // 100 at a width of 400 and 50 at 800.
    float PreferredLength(Axis axis) const override {
        ++measurements;
        return axis == kVertical ? area / GetRect().Size().x : GetRect().Size().x;
    }

    void Draw(DrawList& /*list*/, const Mat4& /*toScreen*/, Color /*inherited*/) const override {}

    float area = 40000.0f;
    // Mutable because the const measuring method counts its own calls.
    mutable int measurements = 0;
};

TEST_F(LayoutTest, ARectangleLiesWhereItsDataSays) {
    struct Case {
        std::string rect;
        std::array<int, 4> bounds;
    };
    // A named anchor sets the pivot too, unless one is given: with pivot 0.5 at Top, half the
    // square rises above the canvas. Four margins run left, bottom, right, top, and two are
    // horizontal and vertical. In the last case the pivot lies at (100, 400), and a quarter turn
    // counterclockwise sends the width of 200 up and the height of 100 to the left.
    for (const Case& c : {
             Case{"size: [200, 100]", {400, 950, 600, 1050}},
             Case{"anchor: TopLeft, position: [10, -20], size: 100", {10, 1880, 110, 1980}},
             Case{"anchor: BottomRight, margin: 30, size: 100", {870, 30, 970, 130}},
             Case{"anchor: Top, pivot: 0.5, size: 100, scale: [2, 1]", {400, 1950, 600, 2050}},
             Case{"anchor: Fill, margin: [1, 2, 3, 4]", {1, 2, 997, 1996}},
             Case{"anchor: Fill, margin: {top: 300}", {0, 0, 1000, 1700}},
             Case{"anchor: TopEdge, margin: [20, 10], size: [0, 200]", {20, 1790, 980, 1990}},
             Case{"anchor: [0.5, 0, 1, 0.25], margin: 10", {510, 10, 990, 490}},
             Case{"anchor: [0.1, 0.2], pivot: 0, size: [200, 100], rotation: 90", {0, 400, 100, 600}},
         }) {
        Show("rect: {" + c.rect + "}");
        EXPECT_EQ(Bounds(), c.bounds) << c.rect;
    }
}

TEST_F(LayoutTest, MistakesInDataAreNamed) {
    EXPECT_THAT(TemplateError("rect: {anchor: Middle}"), HasSubstr("RectTransform.anchor: expected one of TopLeft"));
    EXPECT_THAT(TemplateError("rect: {anchor: [1, 0, 0, 1]}"), HasSubstr("beyond the maximum"));
    EXPECT_THAT(TemplateError("rect: {margin: {up: 1}}"), HasSubstr("no field 'up'"));
    EXPECT_THAT(TemplateError("components: {Button: {}}"), HasSubstr("needs a 'rect'"));
    // The dot names the view's own object, but the content has to be a descendant.
    EXPECT_THAT(TemplateError("{rect: {}, components: {ScrollView: {content: .}}}"), HasSubstr("below it"));
}

TEST_F(LayoutTest, ACanvasCoversAnyScreenAndNeverHasLessRoomThanItsReference) {
    Show("{rect: {anchor: Fill}, children: {Corner: {rect: {anchor: TopRight, size: 100}}}}");
    // The smaller ratio to the 1000 by 2000 reference sets the scale. 750 by 1000 gives min(0.75,
    // 0.5) = 0.5 and so 1500 by 2000 units; 250 by 600 gives 0.25 and 1000 by 2400.
    for (const auto& [screen, room] :
         {std::pair{Vec2Int(750, 1000), Vec2(1500, 2000)}, std::pair{Vec2Int(250, 600), Vec2(1000, 2400)}}) {
        Screen().Resize(screen);
        Step();
        EXPECT_EQ(Get()->Size(), room);
        EXPECT_EQ(Vec2(Get("Corner")->Position()), Vec2(screen));
    }

    // Positions are in pixels, at a scale of 0.25 here: (100, 200) is (400, 800) in units, which
    // lies (-600, -1600) from the corner at (1000, 2400).
    Get("Corner")->SetPosition({100, 200, 0});
    EXPECT_EQ(Get("Corner")->AnchoredPosition(), Vec2(-600, -1600));
}

TEST_F(LayoutTest, ARowSharesOutItsRoomAndFollowsItsChildren) {
    // Padding leaves 980 units. A, C and two gaps take 100 + 200 + 40, so B, the only child with a
    // weight, gets the remaining 640. Back is ignored and takes no share.
    Show(R"(
rect: {anchor: BottomEdge, size: [0, 100]}
components: {Row: {padding: 10, spacing: 20, align: TopLeft}}
children:
  Back: {rect: {anchor: Fill}, components: {LayoutItem: {ignore: true}}}
  A: {rect: {size: [100, 50]}}
  B: {rect: {size: [0, 80]}, components: {LayoutItem: {weight: 1}}}
  C: {rect: {size: [200, 50], pivot: 1}}
)");
    EXPECT_THAT(Bounds("Back"), ElementsAre(0, 0, 1000, 100));
    EXPECT_THAT(Bounds("A"), ElementsAre(10, 40, 110, 90));
    EXPECT_THAT(Bounds("B"), ElementsAre(130, 10, 770, 90));
    EXPECT_THAT(Bounds("C"), ElementsAre(790, 40, 990, 90));

    Get("A")->Object().SetActive(false);
    Step();
    EXPECT_THAT(Bounds("B"), ElementsAre(10, 10, 770, 90));
    Get("C")->SetSiblingIndex(0);
    Step();
    EXPECT_THAT(Bounds("B"), ElementsAre(230, 10, 990, 90));
    Get("C")->SetSize(kHorizontal, 300);
    // Applies the new width at once, without a frame in between.
    RebuildLayout(*Get());
    EXPECT_THAT(Bounds("B"), ElementsAre(330, 10, 990, 90));
    Get("C")->Object().Destroy();
    // The scale becomes 0.5, so the canvas, and the row with it, is 1200 units wide.
    Screen().Resize({600, 1000});
    Step();
    EXPECT_THAT(Bounds("B"), ElementsAre(10, 10, 1190, 90));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndThenRest) {
    Types().AddComponents<Paragraph>();
    Show(R"(
rect: {anchor: Top, size: [400, 0]}
components: {Column: {fit: Height, stretch: true, spacing: 10}}
children:
  Text: {rect: {size: 10}, components: {Paragraph: {}, FitToGraphic: {fit: Height}}}
  Cards:
    rect: {}
    components: {Grid: {cell: [120, 50], spacing: 20, fit: Height}}
    children: {A: {rect: {}}, B: {rect: {}}, C: {rect: {}}, D: {rect: {}}}
)");
    // The paragraph is 40000 / 400 = 100 high. Three cells of 120 with gaps of 20 fill the width,
    // so four cells need two rows, 120 in all. With the spacing of 10 the column is 230 high.
    EXPECT_THAT(Bounds(), ElementsAre(300, 1770, 700, 2000));
    EXPECT_THAT(Bounds("Cards/C"), ElementsAre(580, 1840, 700, 1890));
    EXPECT_THAT(Bounds("Cards/D"), ElementsAre(300, 1770, 420, 1820));

    Get()->SetSize(kHorizontal, 800);
    Step();
    // At 800 the paragraph needs 50 and the cells fit in one row of 50, which makes 110 with the
    // spacing.
    EXPECT_THAT(Bounds(), ElementsAre(100, 1890, 900, 2000));

    const int measurements = Get<Paragraph>("Text")->measurements;
    // Moving a cell by hand must not set off a new layout: nothing is measured again and the cell
    // stays where it was put.
    Get("Cards/A")->SetAnchoredPosition({7, 7});
    Step(3);
    EXPECT_EQ(Get<Paragraph>("Text")->measurements, measurements);
    EXPECT_EQ(Get("Cards/A")->AnchoredPosition(), Vec2(7, 7));
}

TEST_F(LayoutTest, AGridsCellsGrowToFillItsParentWithinTheirLimits) {
    Show(R"(
rect: {size: 100}
children:
  Cards:
    rect: {anchor: Fill, pivot: [0.5, 1]}
    components: {Grid: {cell: 100, maxCell: 200, spacing: 20, columns: 2, fit: Height}}
    children: {A: {rect: {}}, B: {rect: {}}, C: {rect: {}}}
)");
    // Two columns do not fit into 100 units, but cells never shrink below their minimum.
    EXPECT_EQ(Get("Cards/C")->Size(), Vec2(100, 100));

    Get()->SetSize({320, 900});
    Step();
    // The width is (320 - 20) / 2 = 150. Two rows could each be (900 - 20) / 2 = 440 high, but the
    // maximum stops them at 200.
    EXPECT_EQ(Get("Cards/C")->Size(), Vec2(150, 200));
}

} // namespace

} // namespace engine
