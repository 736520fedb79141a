/*
 * Renders scenes and draw lists offscreen and checks the colours of single pixels, counts of
 * pixels and the number of draw calls. The fixture writes small pictures in plain colours, so the
 * colour found at a point tells which part of which picture was drawn there. World positions
 * become pixels by a factor of 100, while At takes points of the canvas, which is 1000 by 2000
 * units and so has two units to a pixel. Most tests either compare with a colour worked out by
 * hand or draw the same thing in two ways and compare the results.
 */
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextPictures.h"
#include "engine/text/WorldText.h"
#include "engine/ui/RawImage.h"
#include "support/Ink.h"
#include "support/Pixels.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using testing::Each;

Bitmap Plain(Vec2Int size, Pixel pixel) {
    return {size, std::vector(static_cast<std::size_t>(size.x) * size.y, pixel)};
}

/// The camera shows a unit of the world as 100 pixels, over grey, with the origin at the screen's bottom left.
class PixelTest : public UiTest {
protected:
    PixelTest() {
        // The flag is blue with a red upper left quarter, which shows flips and repeats. Its pivot
        // is the lower left corner, as SVG counts y downwards.
        WriteContent("Art/Flag.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" data-pivot="0 100">
<path d="M0 0H100V100H0Z" fill="#00F"/><path d="M0 0H50V50H0Z" fill="#F00"/></svg>)");
        // The red edge is as wide as the border of 20, so a stretched border shows as red where
        // green belongs.
        WriteContent("Art/Frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" data-border="20">
<path d="M0 0H100V100H0Z" fill="#F00"/><path d="M20 20H80V80H20Z" fill="#0F0"/></svg>)");
        // The disc leaves a transparent margin of 20 around it, so points near its picture's
        // corner must show what lies behind.
        WriteContent("Art/Disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">
<circle cx="100" cy="100" r="80" fill="#FFF"/></svg>)");
        Spawn(R"({transform: {position: [2.5, 5, -10]}, components: {Camera: {viewSize: 5, background: "#808080"}}})");
    }

    Screenshot Capture() { return offscreen.Capture(GetEngine()); }

    Ref<SpriteRenderer> Place(std::string_view transform, std::string_view fields) {
        return Spawn<SpriteRenderer>(
            fmt::format("{{transform: {{{}}}, components: {{SpriteRenderer: {{{}}}}}}}", transform, fields));
    }

    Offscreen offscreen;
};

TEST_F(PixelTest, SpritesGoByOrderThenDepthAndCanvasesOverThemInOneBatch) {
    // The camera looks along positive z, so the red disc at 0 is nearer than the green one at 1
    // and covers it although it was placed first.
    Place("position: [1, 1, 0]", R"(sprite: Art/Disc, color: "#F00")");
    Place("position: [1, 1, 1]", R"(sprite: Art/Disc, color: "#0F0")");
    // The higher sorting order beats depth: this disc is farther away than the red one at the same
    // spot and still comes out on top.
    Place("position: [3, 1, 1]", R"(sprite: Art/Disc, color: "#0F0", sortingOrder: 1)");
    Place("position: [3, 1, 0]", R"(sprite: Art/Disc, color: "#F00")");
    Place("position: [2.5, 5, -5]", "sprite: Art/Disc, sortingOrder: 99");
    Show(R"({rect: {size: 100}, components: {Image: {color: "#00F"}}})");
    // The order of 9 sorts only within the group. The group as a whole lies at depth 1, behind the
    // red disc.
    Spawn(R"(
transform: {position: [1, 8, 1]}
components: {SortingGroup: {}, SpriteRenderer: {sprite: Art/Disc, color: "#0F0", sortingOrder: 9}}
)");
    Place("position: [1, 8, 0]", R"(sprite: Art/Disc, color: "#F00")");

    const Screenshot shot = Capture();
    EXPECT_THAT(shot.At({100, 100}), HasColor("#F00"));
    EXPECT_THAT(shot.At({300, 100}), HasColor("#0F0"));
    EXPECT_THAT(shot.At({250, 500}), HasColor("#00F"));
    EXPECT_THAT(shot.At({100, 800}), HasColor("#F00")) << "a part's order counts only within its figure";
    EXPECT_THAT(shot.At({400, 900}), HasColor("#808080"));
    EXPECT_EQ(shot.drawCalls, 1);
}

TEST_F(PixelTest, TintFlashAndLightColourASpriteButNotItsSurroundings) {
    struct Case {
        std::string_view fields, color;
    };
    // Half transparent red over the grey gives (255 + 128) / 2 = 192, or C0, in red and 40 in the
    // others. A fade of 0.5 mixes red and blue evenly. A full fade without a tint turns the sprite
    // white but keeps its transparency. The additive sprite adds 40 to the 80 behind it.
    for (const Case& c :
         {Case{R"(color: "#FF8000")", "#FF8000"}, Case{R"(color: "#FF000080")", "#C04040"},
          Case{R"(color: "#F00", material: {_StrongTintFade: 0.5, _StrongTintTint: "#00F"})", "#800080"},
          Case{R"(color: "#FF000080", material: {_StrongTintFade: 1})", "#C0C0C0"},
          Case{R"(color: "#400000", material: {isAdditive: true})", "#C08080"}}) {
        SCOPED_TRACE(c.fields);
        const Ref<SpriteRenderer> disc = Place("position: [1, 1, 0]", fmt::format("sprite: Art/Disc, {}", c.fields));
        const Screenshot shot = Capture();
        EXPECT_THAT(shot.At({100, 100}), HasColor(c.color));
        // This point is about 99 pixels from the centre of a disc of radius 80, yet still inside
        // its picture, so neither tint nor light may fill the transparent corner.
        EXPECT_THAT(shot.At({30, 30}), HasColor("#808080"));
        disc->Object().DestroyImmediately();
    }
}

TEST_F(PixelTest, SlicingKeepsTheBordersAndTilingRepeatsThePicture) {
    // The frame is drawn 400 by 200 pixels, but its border stays 20 wide. Plain stretching would
    // make it 80 wide at the sides, and the point at x = 26 would be red.
    Place("position: [2, 1, 0]", "sprite: Art/Frame, mode: Sliced, size: [4, 2]");
    // Two and a half tiles of 100 pixels: x = 175 is the right half of the second, 225 the left
    // half of the cut third, and 255 lies past the end.
    Place("position: [0, 3, 0]", "sprite: Art/Flag, mode: Tiled, size: [2.5, 1]");
    // Two repeats shifted by half a picture: the point at x = 12 reads 0.12 * 2 + 0.5 = 0.74
    // across, which is blue, and x = 37 reads 1.24, which wraps round to red.
    Place("position: [0, 5, 0]", "sprite: Art/Flag, material: {_MainTex_ST: [2, 1, 0.5, 0]}");

    struct Case {
        Vec2 point;
        std::string_view color;
    };
    const Screenshot shot = Capture();
    for (const Case& c :
         {Case{{18, 100}, "#F00"}, Case{{26, 100}, "#0F0"}, Case{{382, 100}, "#F00"}, Case{{200, 176}, "#0F0"},
          Case{{25, 375}, "#F00"}, Case{{25, 325}, "#00F"}, Case{{175, 375}, "#00F"}, Case{{225, 375}, "#F00"},
          Case{{255, 375}, "#808080"}, Case{{12, 575}, "#00F"}, Case{{37, 575}, "#F00"}, Case{{87, 575}, "#F00"}}) {
        EXPECT_THAT(shot.At(c.point), HasColor(c.color)) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(PixelTest, EdgesTakeNothingFromTheAtlasAroundThemAtAnyScale) {
    Screen().Resize({100, 100});
    const TextureRegion disc = Assets().Load<Sprite>("Art/Disc").Region();
    const TextureRegion flag = Assets().Load<Sprite>("Art/Flag").Region();
    const TextureRegion frame = Assets().Load<Sprite>("Art/Frame").Region();
    for (const float side : {9.3f, 24.0f, 47.7f, 90.0f}) {
        SCOPED_TRACE(side);
        DrawList list;
        list.SetBackground(kRed);
        // Starting at 3.4, the quad covers pixel 3 only in part, so the row and column tested
        // below run along its very edge.
        const Rect rect = Rect::FromSize(Vec2(3.4f), Vec2(side));
        // The frame's border, the tinted disc and the background are all red, so another colour
        // along the edge can only have come from outside the picture or from its transparent
        // parts.
        list.AddQuad(Mat4(1.0f), rect, frame, {});
        list.AddQuad(Mat4(1.0f), rect, disc, {.tint = kRed});
        const Screenshot shot = offscreen.Capture(list);
        for (int along = 0; along < 100; ++along) {
            EXPECT_THAT((std::array{shot.At({along, 3}), shot.At({3, along})}), Each(HasColor("#F00")));
        }

        // A point inside the blue part shows that the quads are really drawn and that the red
        // above is not just the background.
        list.AddQuad(Mat4(1.0f), rect, flag, {});
        EXPECT_THAT(offscreen.Capture(list).At(rect.PointAt({0.8f, 0.2f})), HasColor("#00F"));
    }
}

TEST_F(PixelTest, FineStripesDrawnSmallAverageOut) {
    Bitmap stripes = Plain({64, 64}, {0, 0, 0, 255});
    // The width of 64 divides by 4, so every fourth pixel lines up into white columns, a quarter
    // of the picture.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 4) {
        stripes.pixels[i].fill(255);
    }
    DrawList list;
    list.AddQuad(Mat4(1.0f), {Vec2(0.0f), Vec2(15.0f)}, Atlas().Add(stripes), {});
    const Screenshot shot = offscreen.Capture(list);
    for (int x = 1; x < 14; ++x) {
        // Each screen pixel covers more than four columns, so it must show their mean, 255 / 4 or
        // about 40 in hexadecimal. Reading single points of the picture would give black or white
        // instead.
        EXPECT_THAT(shot.At({x, 7}), HasColor("#404040"));
    }
}

TEST_F(PixelTest, ClipsNestAndEndWithTheirObject) {
    Show(R"(
rect: {anchor: Fill}
children:
  Outer:
    rect: {size: [400, 200]}
    components: {Clip: {}}
    children:
      Inner:
        rect: {size: [200, 400]}
        components: {Clip: {}}
        children: {Art: {rect: {size: 900, rotation: 30}, components: {Image: {color: "#F00"}}}}
  After: {rect: {anchor: Top, size: 40, position: [0, -100]}, components: {Image: {color: "#0F0"}}}
)");
    const Screenshot shot = Capture();
    // The clips of 400 by 200 and 200 by 400 units overlap in 200 by 200, which is 100 by 100
    // pixels. The turned square is large enough to fill that whole area.
    EXPECT_EQ(CountPixels(shot, "#F00"), 100 * 100);
    // A sibling after the clipped objects must show unclipped, and the clips must not split the
    // drawing into more calls.
    EXPECT_THAT(shot.At(At(500, 1890)), HasColor("#0F0"));
    EXPECT_EQ(shot.drawCalls, 1);
}

TEST_F(PixelTest, TheCutOutHasTheShapeOfItsHoleAndFollowsIt) {
    Show(R"(
rect: {anchor: Fill}
components: {CutoutMaskUI: {color: "#00000080", hole: Hole}}
children: {Hole: {rect: {size: 400}, components: {Image: {sprite: Art/Disc, color: "#FFFFFF00"}}}}
)");
    const Screenshot shot = Capture();
    EXPECT_THAT(shot.At(At(500, 1000)), HasColor("#808080"));
    // The disc's radius is 160 units here and this point is about 198 from its centre, but still
    // within the square of 400. It stays dark, so the hole follows the picture and not its
    // rectangle.
    EXPECT_THAT(shot.At(At(640, 1140)), HasColor("#404040"));

    Get("Hole")->SetAnchoredPosition({0, 500});
    const Screenshot moved = Capture();
    EXPECT_THAT(moved.At(At(500, 1000)), HasColor("#404040"));
    EXPECT_THAT(moved.At(At(500, 1500)), HasColor("#808080"));
}

TEST_F(PixelTest, ARenderTextureShowsItsLatestPixelsUprightUntilItIsReleased) {
    Show("{rect: {size: 400}, components: {RawImage: {}}}");
    // Held in an optional so that the texture can be destroyed while the image that shows it lives
    // on.
    std::optional<RenderTexture> texture(Vec2Int(7, 9));
    Get<RawImage>()->SetTexture(*texture);
    // A texture without pixels so far draws nothing, leaving the grey background.
    EXPECT_THAT(Capture().At(At(500, 1000)), HasColor("#808080"));

    Bitmap picture = Plain({7, 9}, {0, 0, 255, 255});
    // Row 0 of a bitmap is its top, so the red rows belong in the upper part of the image.
    picture.Paste(Plain({7, 4}, {255, 0, 0, 255}), {0, 0});
    texture->SetPixels(picture);
    const Screenshot shot = Capture();
    EXPECT_THAT(shot.At(At(500, 1150)), HasColor("#F00"));
    EXPECT_THAT(shot.At(At(500, 850)), HasColor("#00F"));

    texture.reset();
    // The image still has the texture set, but once that is gone it must draw nothing instead of
    // the old pixels.
    EXPECT_THAT(Capture().At(At(500, 1000)), HasColor("#808080"));
}

TEST_F(PixelTest, ACameraWithATargetTextureDrawsIntoItUprightAndLeavesTheScreenAlone) {
    // Lies around x = 100, far outside the main camera's view, so the flag can reach the screen
    // only through the texture.
    Place("position: [99.5, -0.5, 0]", "sprite: Art/Flag");
    const auto camera = Spawn<Camera>(
        R"({transform: {position: [100, 0, -10]}, components: {Camera: {viewSize: 2, background: "#0F0"}}})");
    RenderTexture texture(Vec2Int(64));
    camera->SetTargetTexture(texture);
    Show("{rect: {size: 400}, components: {RawImage: {}}}");
    Get<RawImage>()->SetTexture(texture);

    const Screenshot shot = Capture();
    // The view is 2 units high, so the flag fills the middle half of the texture, from 400 to 600
    // across the canvas. Red at its upper left and blue below it show that the picture is upright.
    EXPECT_THAT(shot.At(At(450, 1050)), HasColor("#F00"));
    EXPECT_THAT(shot.At(At(450, 950)), HasColor("#00F"));
    EXPECT_THAT(shot.At(At(350, 850)), HasColor("#0F0"));
    EXPECT_THAT(shot.At(At(100, 100)), HasColor("#808080"));
}

TEST_F(PixelTest, GlyphsMadeLaterShowAndNoOutlineCoversALetter) {
    const auto write = [this](float outline) {
        return Spawn(fmt::format(R"(
transform: {{position: [2.5, 5, 0]}}
components: {{WorldText: {{text: HIM, fontSize: 1, size: [5, 2], outline: {{color: "#F00", width: {}, drop: 0}}}}}}
)",
                                 outline));
    };
    const Ref<GameObject> bare = write(0.0f);
    // A tolerance of 0 counts only pure white, which leaves out the smoothed edges that would
    // blend with an outline.
    const int letterPixels = CountPixels(Capture(), "#FFF", 0);
    bare->DestroyImmediately();
    write(0.3f);
    const Screenshot outlined = Capture();

    EXPECT_GT(letterPixels, 3000);
    // If the outline of one letter were drawn over its neighbour, white pixels would be lost. A
    // change of 2% is allowed for.
    EXPECT_NEAR(CountPixels(outlined, "#FFF", 0), letterPixels, letterPixels / 50.0);
    EXPECT_GT(CountPixels(outlined, "#F00"), letterPixels);
}

TEST_F(PixelTest, AWorldTextsBoundsHoldItsLettersAndTheirOutlineAndLittleMore) {
    for (const std::string_view text : {"2228", "W17", "<size=50%>x</size>y"}) {
        SCOPED_TRACE(text);
        const Ref<WorldText> number = Spawn<WorldText>(fmt::format(R"(
transform: {{position: [2.5, 5, 0]}}
components: {{WorldText: {{text: "{}", fontSize: 1, size: [0, 2], alignment: Top, outline: {{width: 0.12, drop: 0.06}}}}}}
)",
                                                                   text));
        const Ink ink = Ink::Of(offscreen, *number, Camera::Main()->GetView());
        const Rect bounds = number->Bounds();
        // The bounds are relative to the text's object, so its position is added before scaling to
        // pixels.
        const Rect drawn{(bounds.min + Vec2(2.5f, 5.0f)) * 100.0f, (bounds.max + Vec2(2.5f, 5.0f)) * 100.0f};
        // A pixel that the smoothing only touches is not ink, and an em is 100 pixels.
        const std::array<float, 4> beyondInk{ink.box.min.x - drawn.min.x, ink.box.min.y - drawn.min.y,
                                             drawn.max.x - ink.box.max.x, drawn.max.y - ink.box.max.y};
        // On each side the bounds may cut off at most 1 pixel of ink and may exceed it by at most
        // 8.
        EXPECT_THAT(beyondInk, Each(testing::AllOf(testing::Ge(-1.0f), testing::Le(8.0f))));
        number->Object().DestroyImmediately();
    }
}

/// Pixels that differ by more than a rounding of where a letter falls.
int CountDifferences(const Screenshot& a, const Screenshot& b) {
    // Both pictures must have the same size, as the index runs over the first and is used for
    // both. A pixel counts once, however many of its channels differ.
    int count = 0;
    for (std::size_t i = 0; i < a.picture.pixels.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(a.picture.pixels[i][channel] - b.picture.pixels[i][channel]) > 64) {
                ++count;
                break;
            }
        }
    }
    return count;
}

TEST_F(PixelTest, AnOutlinedWorldTextIsOnePictureThatLooksLikeItsLettersDrawnOneByOne) {
    const auto write = [this](std::string_view text) {
        return Spawn(fmt::format(R"(
transform: {{position: [2.5, 5, 0]}}
components: {{WorldText: {{text: "{}", fontSize: 0.6, size: [5, 2], outline: {{color: "#F00", width: 0.15, drop: 0.06}}}}}}
)",
                                 text));
    };
    // A colour tag, though of the text's own colour, keeps it to a quad for each letter and each outline.
    const Ref<GameObject> byLetters = write("<color=#FFF>W17</color>");
    const Screenshot letters = Capture();
    byLetters->DestroyImmediately();
    // Shows that the tagged text really took the way by letters; otherwise the comparison below
    // would set a picture against a picture.
    EXPECT_EQ(TextPictures().PictureCount(), 0);
    write("W17");
    const Screenshot pictured = Capture();

    EXPECT_EQ(TextPictures().PictureCount(), 1);
    const int textPixels = CountPixels(letters, "#FFF", 0) + CountPixels(letters, "#F00", 0);
    EXPECT_GT(textPixels, 2000);
    EXPECT_LT(CountDifferences(letters, pictured), textPixels / 50);
}

TEST_F(PixelTest, TextPicturesMakeRoomForNewOnesButNeverUnderTextsOfTheSameFrame) {
    // At this size a sheet holds about a dozen pictures.
    const auto write = [this](std::string_view text, Vec2 at) {
        return Spawn<WorldText>(fmt::format(R"(
transform: {{position: [{}, {}, 0]}}
components: {{WorldText: {{text: "{}", fontSize: 1, size: [0, 1], outline: {{color: "#F00", width: 0.15}}}}}}
)",
                                            at.x, at.y, text));
    };
    const auto byLetters = [](int number) { return fmt::format("<color=#FFF>{}</color>", number); };

    const Ref<WorldText> changing = write("0", {2.5f, 5.0f});
    // A hundred different texts are far more than the sheets hold, so old pictures have to give
    // way as the number changes.
    for (int number = 1000; number < 1100; ++number) {
        changing->SetText(std::to_string(number));
        Capture();
    }
    EXPECT_LT(TextPictures().PictureCount(), 50);
    const Screenshot last = Capture();
    // Draws the last number again by letters, to check that its picture, made in reused room, was
    // not mixed with an older one.
    changing->SetText(byLetters(1099));
    EXPECT_LT(CountDifferences(Capture(), last), 50);
    changing->Object().DestroyImmediately();

    // More at once than both sheets hold: those that find no room are drawn letter by letter.
    constexpr int kCrowd = 60;
    std::vector<Ref<WorldText>> crowd;
    crowd.reserve(kCrowd);
    for (int i = 0; i < kCrowd; ++i) {
        const int column = i % 3;
        const int row = i / 3;
        // Three columns 2 units apart and 20 rows half a unit apart spread the crowd over the view
        // of 5 by 10.
        const Vec2 at(0.5f + static_cast<float>(column) * 2.0f, 0.5f + static_cast<float>(row) * 0.5f);
        crowd.push_back(write(std::to_string(5000 + i), at));
    }
    const Screenshot pictured = Capture();
    // Fewer pictures than texts proves that room did run out, so the comparison below covers both
    // ways of drawing in one frame.
    EXPECT_LT(TextPictures().PictureCount(), kCrowd);
    for (int i = 0; i < kCrowd; ++i) {
        crowd[i]->SetText(byLetters(5000 + i));
    }
    const Screenshot letters = Capture();
    EXPECT_LT(CountDifferences(pictured, letters), CountPixels(letters, "#FFF", 0) / 50);
}

TEST_F(PixelTest, PicturesSurviveTheAtlasGrowing) {
    Place("position: [1, 1, 0]", "sprite: Art/Disc");
    // Draws the disc once before the atlas grows, so that its picture is already in use when the
    // new page comes.
    Capture();
    TextureRegion onNewPage;
    // Adds large pictures until one of them opens a new page, with ten as the limit so that the
    // loop ends in any case.
    for (int added = 0, pages = Atlas().PageCount(); added < 10 && Atlas().PageCount() == pages; ++added) {
        onNewPage = Atlas().Add(Plain({600, 600}, {0, 255, 0, 255}));
    }
    DrawList list;
    GetEngine().Draw(list);
    list.AddQuad(Mat4(1.0f), {Vec2(300.0f), Vec2(400.0f)}, onNewPage, {});

    const Screenshot shot = offscreen.Capture(list);
    EXPECT_THAT(shot.At({100, 100}), HasColor("#FFF"));
    EXPECT_THAT(shot.At({350, 350}), HasColor("#0F0"));
    // Pictures from the old and the new page still share a single draw call.
    EXPECT_EQ(shot.drawCalls, 1);
}

TEST_F(PixelTest, OnlyAnOpaqueQuadOverTheWholeScreenSavesDrawingWhatIsBehindIt) {
    struct Case {
        std::string_view rect, color, corner;
        int drawCalls;
    };
    Place("position: [0, 0, 0]", "sprite: Art/Disc");
    // The corner pixel lies on the white disc. An opaque cover hides it, and a half transparent
    // one must let it through as 8080FF. A margin of 10 units leaves 5 pixels bare. The turned
    // quad misses the corner although an upright box around it would contain the whole screen.
    for (const Case& c : {Case{"anchor: Fill", "#00F", "#00F", 1}, Case{"anchor: Fill", "#0000FF80", "#8080FF", 1},
                          Case{"anchor: Fill, margin: 10", "#00F", "#FFF", 2},
                          Case{"size: [1000, 4000], rotation: 40", "#00F", "#FFF", 2}}) {
        SCOPED_TRACE(c.rect);
        const Ref<GameObject> cover =
            Show(fmt::format(R"({{rect: {{{}}}, components: {{Image: {{color: "{}"}}}}}})", c.rect, c.color));
        const Screenshot shot = Capture();
        EXPECT_THAT(shot.At({1, 1}), HasColor(c.corner));
        EXPECT_EQ(shot.drawCalls, c.drawCalls);
        cover->DestroyImmediately();
    }
}

TEST_F(PixelTest, ABackdropThatHasStoodStillShowsEveryChangeAndNothingThatWasDrawnOverIt) {
    WriteContent("Art/Field.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1200 1200">
<path d="M0 0H1200V1200H0Z" fill="#FF0"/><path d="M0 0H1200V600H0Z" fill="#0FF"/></svg>)");
    const auto field = Place("position: [2.5, 5, 1]", "sprite: Art/Field");
    const auto disc = Place("position: [1, 1, 0]", "sprite: Art/Disc");
    const auto expectAtTheDisc = [this](std::string_view color) {
        // Each state is held for several frames, because a backdrop kept from an earlier frame
        // would show its mistakes only once the scene stands still.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_THAT(Capture().At({100, 100}), HasColor(color)) << "in frame " << frame;
        }
    };
    expectAtTheDisc("#FFF");
    // The field itself has not changed, so the disc must vanish without leaving a trace in a kept
    // backdrop.
    disc->Object().SetActive(false);
    expectAtTheDisc("#FF0");
    // Half a turn brings the cyan upper half down to where the disc was.
    field->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    expectAtTheDisc("#0FF");
    // The tint multiplies the picture: cyan times magenta leaves only blue.
    field->SetColor({1.0f, 0.0f, 1.0f, 1.0f});
    expectAtTheDisc("#00F");
}

} // namespace
} // namespace engine
