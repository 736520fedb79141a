/*
 * Checks decoding, timing and error reports of Theora video with a small film that SetUp encodes
 * through an external tool. SetUp writes three PNG frames, turns them into an Ogg file, keeps its
 * bytes in film and stores it as content. Play then draws into texture, whose pixels the tests
 * compare with the colours of the source.
 */
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/platform/Process.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/Peers.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Not a whole number of blocks, so that the frames are padded.
constexpr Vec2Int kSize{40, 26};
constexpr Pixel kGround{40, 40, 40, 255};
constexpr std::array<Pixel, 3> kColours{{{220, 40, 40, 255}, {40, 200, 60, 255}, {50, 60, 220, 255}}};

// The encoding is lossy, so each colour channel may be off by 14, but alpha must be exactly 255.
auto Resembles(Pixel colour) {
    const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 14), testing::Le(value + 14)); };
    return ElementsAre(near(colour[0]), near(colour[1]), near(colour[2]), 255);
}

/// "Film" shows each colour for a tenth of a second in its top-left corner.
class VideoTest : public EngineTest {
protected:
    void SetUp() override {
        if (!RequirePeers({"theora_png2theora"})) {
            return;
        }
        const TemporaryFolder folder;
        for (int frame = 0; const Pixel colour : kColours) {
            Bitmap picture{kSize, std::vector(kSize.x * kSize.y, kGround)};
            picture.Paste({Vec2Int(16), std::vector(16 * 16, colour)}, Vec2Int(0));
            picture.SavePng(folder.Path() / fmt::format("{}.png", frame++));
        }
        // The pattern matches the frame numbers from 0, and the rate is 10 / 1 frames per second.
        RunProcess({"theora_png2theora", "-v", "10", "-f", "10", "-F", "1", "-o", folder.Path() / "Film.ogv",
                    folder.Path() / "%d.png"});
        // The temporary folder lasts only as long as this method, so the film is read into memory
        // and copied to the content.
        film = ReadFile(folder.Path() / "Film.ogv");
        WriteContent("Film.ogv", film);
    }

    Ref<VideoPlayer> Play(std::string_view fields) {
        const auto player = Spawn<VideoPlayer>(fmt::format("components: {{VideoPlayer: {{{}}}}}", fields));
        // The target is set first because Play draws the opening frame at once, and tests look at
        // it without stepping.
        player->SetTarget(&texture);
        player->Play();
        return player;
    }

    Pixel Corner() const { return texture.Pixels().At(2, 2); }

    std::string film;
    RenderTexture texture{kSize};
};

TEST_F(VideoTest, AClipIsCroppedUprightAndLoopsAtItsOwnPaceInAPause) {
    Time().SetTimeScale(0.0f);
    EXPECT_EQ(Play("clip: Film")->Clip()->Size(), kSize);
    // The coloured square covers the first 16 pixels each way. The points to its right and below
    // it must show the ground, which fails if the picture is flipped or shifted.
    EXPECT_THAT(texture.Pixels().At(13, 13), Resembles(kColours[0]));
    EXPECT_THAT(texture.Pixels().At(18, 2), Resembles(kGround));
    EXPECT_THAT(texture.Pixels().At(2, 18), Resembles(kGround));

    const int revision = texture.Revision();
    // Half a frame brings no new picture. It also puts the later checks in the middle of frames,
    // at 0.15, 0.25, 0.35 and 0.45 seconds, away from the moments of change; 0.35 is past the end
    // and shows frame 0 again.
    RunFor(0.05f);
    EXPECT_EQ(texture.Revision(), revision);
    for (const int frame : {1, 2, 0, 1}) {
        RunFor(0.1f);
        EXPECT_THAT(Corner(), Resembles(kColours[frame]));
    }
}

TEST_F(VideoTest, WithoutLoopingTheLastFrameStaysUntilItPlaysAgain) {
    const auto player = Play("clip: Film, loops: false");
    // The film lasts 0.3 seconds.
    RunFor(0.35f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(Corner(), Resembles(kColours[2]));
    player->Play();
    EXPECT_THAT(Corner(), Resembles(kColours[0]));
}

TEST_F(VideoTest, ADamagedVideoIsAnErrorThatNamesTheFile) {
    std::string flipped = film;
    flipped[film.size() - 5] ^= 1;
    // Empty, not Ogg at all, cut off before its last page, and whole but for one flipped bit,
    // which an Ogg page's checksum reveals.
    for (const std::string& damaged :
         {std::string(), std::string(100, 'x'), film.substr(0, film.rfind("OggS")), flipped}) {
        WriteContent("Bad.ogv", damaged);
        EXPECT_THAT([] { Assets().Load<VideoClip>("Bad"); }, ThrowsMessage<DataError>(HasSubstr("content/Bad.ogv: ")));
    }

    TheoraStream stream = TheoraStream::FromOgg(film, "Bad.ogv");
    // The damage is done after the container was read, so the decoder must notice it. Asking for
    // frame 2 fails on frame 1, which has to be decoded on the way.
    stream.frames[1] = {0x80};
    EXPECT_THAT([&] { TheoraDecoder(stream).Decode(2); }, ThrowsMessage<DataError>("Bad.ogv: frame 1 is damaged"));
    stream.headers[2].resize(20);
    EXPECT_THROW(VideoClip{stream}, DataError);
}

} // namespace
} // namespace engine
