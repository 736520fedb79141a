/*
 * Packs SVG drawings into an atlas and checks what is rasterised again, what is drawn and which
 * file an error names. Draw writes a drawing, Pack returns how many were rasterised, and Show
 * reboots the engine before it captures the sprite, so that it sees the files as they now are.
 */
#include "engine/art/AtlasPacker.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AtlasTest : public EngineTest {
protected:
    AtlasTest() { options.atlasFolder = options.dataFolder / "atlas"; }

    void Draw(const std::string& name, std::string_view attributes, std::string_view shapes = {}) {
        WriteContent("Art/" + name + ".svg",
                     fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, shapes));
    }

    int Pack() { return PackAtlas(options.contentFolders.front(), options.atlasFolder); }

    /// The colour in the middle of a sprite, in a new run.
    Pixel Show(const std::string& path) {
        Reboot();
        DrawList list;
        list.AddQuad(Mat4(1.0f), {Vec2(0.0f), Vec2(20.0f)}, Assets().Load<Sprite>(path).Region(), {});
        return Offscreen().Capture(list).At({10, 10});
    }
};

TEST_F(AtlasTest, OnlyWhatChangedIsRasterisedAgain) {
    // A radius of 99 covers the whole view box, so the middle of the sprite has the colour of the
    // fill.
    WriteContent("Shape.xml", R"(<circle r="99" fill="#F00"/>)");
    Draw("Including", R"(viewBox="0 0 20 20")", R"(<xi:include href="../Shape.xml"/>)");
    Draw("Alone", R"(viewBox="0 0 30 30")", R"(<circle r="99" fill="#00F"/>)");
    EXPECT_EQ(Pack(), 2);
    EXPECT_EQ(Pack(), 0);

    // Only the included file changes. Including must still count as changed, while Alone stays
    // packed, hence one drawing and not two.
    WriteContent("Shape.xml", R"(<circle r="99" fill="#0F0"/>)");
    EXPECT_THAT(Show("Art/Including"), HasColor("#0F0")) << "a stale atlas must not show";
    EXPECT_EQ(Pack(), 1);
    EXPECT_THAT(Show("Art/Including"), HasColor("#0F0"));
    EXPECT_THAT(Show("Art/Alone"), HasColor("#00F"));
}

TEST_F(AtlasTest, PixelsAreReadOnlyToBeDrawnAndDamageNamesTheFile) {
    // The point 0, 0 lies 10 of 20 units from the left and 30 of 40 from the top; the pivot counts
    // upwards, which makes it 0.5 and 0.25.
    Draw("Post", R"(viewBox="-10 -30 20 40" data-pivot="0 0" data-border="1 2 3 4")", R"(<circle r="9"/>)");
    Pack();
    // Size, pivot and border must still load with the sheet cut to 20 bytes; only drawing reads
    // the pixels and meets the damage.
    std::filesystem::resize_file(options.atlasFolder / "sheet0", 20);
    Reboot();

    const Sprite& post = Assets().Load<Sprite>("Art/Post");
    EXPECT_EQ(post.Size(), Vec2(20, 40));
    EXPECT_EQ(post.Pivot(), Vec2(0.5f, 0.25f));
    EXPECT_EQ(post.Border(), Vec4(1, 2, 3, 4));
    EXPECT_THAT([&] { Show("Art/Post"); }, ThrowsMessage<DataError>(HasSubstr("sheet0")));
}

TEST_F(AtlasTest, AFaultyDrawingIsAnErrorThatNamesIt) {
    struct Case {
        std::string_view attributes, shapes;
    };
    // Each round writes the same file, so the last case is a drawing that includes itself. The
    // others range from a lacking view box and an open tag to a misspelt attribute and an include
    // that does not exist.
    for (const Case& c :
         {Case{"", ""}, Case{R"(viewBox="0 0 9 9")", "<g"}, Case{R"(viewBox="0 0 9000 9")", ""},
          Case{R"(viewBox="0 0 9 9" data-pivto="1 1")", ""}, Case{R"(viewBox="0 0 9 9" data-border="5")", ""},
          Case{R"(viewBox="0 0 9 9" data-repeats="yes")", ""},
          Case{R"(viewBox="0 0 9 9")", R"(<xi:include href="Missing.xml"/>)"},
          Case{R"(viewBox="0 0 9 9")", R"(<xi:include href="Bad.svg"/>)"}}) {
        Draw("Bad", c.attributes, c.shapes);
        EXPECT_THAT([&] { Pack(); }, ThrowsMessage<DataError>(HasSubstr("Art/Bad.svg"))) << c.attributes << c.shapes;
    }
}

} // namespace
} // namespace engine
