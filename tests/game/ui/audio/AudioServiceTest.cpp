/*
 * Runs the audio service in a relaunched engine with loopback output, and judges it both by what
 * is heard and by how many SoundObject instances the world holds. The fixture writes two steady
 * tones, 500 and 2000 hertz, so a test can tell by pitch alone which clip it is hearing.
 * PlayingCount sees the active instances and PooledCount the inactive ones as well, so the
 * difference between them is the idle part of the pool.
 */
#include "engine/audio/SoundSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Toggle.h"
#include "game/frame/saves/SaveService.h"
#include "game/ui/audio/AudioService.h"
#include "support/GameTest.h"
#include "support/Tones.h"

using namespace engine;

namespace game {
namespace {

class AudioServiceTest : public GameTest {
protected:
    // The clips and the output option come before Relaunch, so that the new engine run already
    // starts with them.
    AudioServiceTest() {
        WriteContent("AudioClips/Low.wav", ToneWav(500.0f, 5.0f));
        WriteContent("AudioClips/High.wav", ToneWav(2000.0f, 5.0f));
        options.audioOutput = AudioOutput::Loopback;
        Relaunch();
        StartServices();
    }

    static const AudioClip* Clip(const std::string& name) { return &Assets().Load<AudioClip>("AudioClips/" + name); }
    static std::size_t PlayingCount() { return TheWorld().FindAll<SoundObject>().size(); }
    static std::size_t PooledCount() { return TheWorld().FindAll<SoundObject>(Search::IncludeInactive).size(); }
};

TEST_F(AudioServiceTest, TheKitsControlsClickOnceUnlessMuted) {
    for (const std::string widget : {"Button", "CloseButton", "Toggle"}) {
        SCOPED_TRACE(widget);
        Instantiate(Assets().LoadTemplate<Button>("Templates/Widgets/" + widget))->Click();
        EXPECT_EQ(PlayingCount(), 1U);
        EXPECT_GT(Hear().loudness, 0.002f);
        // Lets the click die away; otherwise the next widget would count two instances, and the
        // muted check at the end would not find zero.
        RunFor(0.3f);
    }
    Service::Audio().Mute();
    Service::Audio().PlaySound("ButtonClick");
    EXPECT_EQ(PlayingCount(), 0U);
}

TEST_F(AudioServiceTest, AToggleSoundsBothWaysAndACollisionOnlyWithTheLayersNamed) {
    const auto toggle =
        Spawn<Toggle>("{rect: {}, components: {Toggle: {}, ToggleSoundInvoker: {toggle: ., sound: ButtonClick}}}");
    toggle->SetOn(true);
    toggle->SetOn(false);
    // No time passes between the two switches, so both clicks are still playing and are counted
    // together.
    EXPECT_EQ(PlayingCount(), 2U);
    RunFor(0.3f);

    Spawn("components: {BoxCollider2D: {}, ColliderSoundInvoker: {soundName: ButtonClick, collisionLayer: [Unit]}}");
    // The Shot collider is still there when the Unit arrives, so the one sound expected then is
    // the Unit's alone.
    for (const auto& [layer, sounds] : {std::pair("Shot", 0U), std::pair("Unit", 1U)}) {
        Spawn(fmt::format("{{layer: {}, components: {{BoxCollider2D: {{}}}}}}", layer));
        Step(2);
        EXPECT_EQ(PlayingCount(), sounds) << layer;
    }
}

TEST_F(AudioServiceTest, ALimitedSoundWaitsForAFreeInstanceWhileThePoolGrowsForOthers) {
    SingleAudio limited;
    // Both ends of the range are 2, so the five-second clip lasts 2.5 seconds and is over after
    // the 2.6 below. The second round shows that finished instances count as free again.
    limited.pitchRange = Vec2(2.0f);
    limited.LimitInstances = true;
    limited.MaxInstaces = 2;
    for (int round = 0; round < 2; ++round) {
        for (int play = 0; play < 3; ++play) {
            Service::Audio().PlaySound(&limited, Clip("Low"));
        }
        EXPECT_EQ(PlayingCount(), 2U);
        RunFor(2.6f);
    }

    // Two more than the pool holds, so the pool has to grow. The bound on plays ends the loop even
    // if the count stops rising.
    const std::size_t wanted = PooledCount() + 2;
    for (std::size_t plays = 0; plays < wanted && PlayingCount() < wanted; ++plays) {
        Service::Audio().PlaySound(Clip("Low"), 1.0f, 1.0f);
    }
    RunFor(5.1f);
    EXPECT_EQ(PlayingCount(), 0U);
    EXPECT_EQ(PooledCount(), wanted);
}

TEST_F(AudioServiceTest, AnUnknownSoundIsOnlyAWarning) {
    // Discards the warnings logged so far, because the list below must match exactly.
    TakeLog(LogLevel::Warning);
    Service::Audio().PlaySound("Boom");
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::ElementsAre("Audio with name Boom not found in dictionary", "Audio is null"));
}

TEST_F(AudioServiceTest, MusicAndSoundsHaveTheirOwnVolumes) {
    Service::Audio().PlayMusic({.FadeDuration = 0.0f}, Clip("Low"));
    Service::Audio().PlaySound(Clip("High"), 1.0f, 1.0f);
    Step(3);
    Service::Audio().SetMasterVolume(1.0f, 0.0f);
    const Heard music = Hear();
    EXPECT_NEAR(music.hertz, 500.0f, 11.0f);
    Service::Audio().SetMasterVolume(0.0f, 0.75f);
    const Heard sound = Hear();
    EXPECT_NEAR(sound.hertz, 2000.0f, 11.0f);
    // A setting of 0.75 is not expected to sound three quarters as loud: the sound comes out at a
    // tenth of the music's loudness.
    EXPECT_NEAR(sound.loudness / music.loudness, 0.1f, 0.01f);
}

TEST_F(AudioServiceTest, MusicFadesOutBeforeTheNextFadesInAndAStopCutsAChangeShort) {
    AudioService& audio = Service::Audio();
    const Ref<AudioSource> source = audio.MusicAudioSource();
    audio.PlayMusic({.Volume = 0.8f}, Clip("Low"));
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);

    // Half a second into a two-second change, the old clip is still on and falling from 0.8. The
    // stop then has to win: a second later the volume is zero, not that of the new clip fading in.
    audio.PlayMusic({.FadeDuration = 2.0f}, Clip("High"));
    RunFor(0.5f);
    EXPECT_EQ(source->Clip(), Clip("Low"));
    EXPECT_LT(source->Volume(), 0.5f);

    audio.StopMusic();
    RunFor(1.0f);
    EXPECT_EQ(source->Volume(), 0.0f);
    RunFor(1.1f);
    EXPECT_FALSE(source->IsPlaying());
    // A stopped source goes back to full volume, not to the 0.8 it last played at.
    EXPECT_EQ(source->Volume(), 1.0f);
}

TEST_F(AudioServiceTest, MutingOutlastsTheRun) {
    Service::Audio().Mute();
    // The save has to come before the relaunch, since the new run knows only what was stored.
    Service::Save().SaveGame(kDefaultSave);
    Relaunch();
    StartServices();
    EXPECT_FALSE(Service::Audio().SoundsEnabled());
    EXPECT_FALSE(Service::Audio().MusicAudioSource()->IsEnabled());
}

} // namespace
} // namespace game
