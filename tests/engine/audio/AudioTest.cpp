/*
 * Plays a generated tone through the loopback output and measures what comes out as loudness and
 * pitch. The fixture writes a clip of 1000 Hz and two seconds, restarts the engine with the chosen
 * output and starts a source on it. The tests then change the source, its mixer group or the frame
 * length, and compare a new measurement with an earlier one or with the expected time.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Clock.h"
#include "support/EngineTest.h"
#include "support/Tones.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        WriteContent("Tone.wav", ToneWav(1000.0f, 2.0f));
        PlayTo(AudioOutput::Loopback);
    }

    // The restart brings the chosen output into use, and the source has to be spawned and started
    // anew after it.
    void PlayTo(AudioOutput output) {
        options.audioOutput = output;
        Reboot();
        source = Spawn<AudioSource>("components: {AudioSource: {clip: Tone}}");
        source->Play();
    }

    Ref<AudioSource> source;
};

TEST_F(AudioTest, VolumeAndPitchAreHeardAtTheStartAndWhenTheyChange) {
    const Heard plain = Hear();
    EXPECT_GT(plain.loudness, 0.2f);
    EXPECT_NEAR(plain.hertz, 1000.0f, 11.0f);

    source->SetVolume(0.25f);
    source->SetPitch(1.5f);
    // The first round hears the changes made to a sound already playing, the second a sound
    // started with them.
    for (int play = 0; play < 2; ++play) {
        const Heard changed = Hear();
        EXPECT_NEAR(changed.loudness / plain.loudness, 0.25f, 0.01f);
        EXPECT_NEAR(changed.hertz, 1500.0f, 11.0f);
        source->Play();
    }
    source->Object().SetActive(false);
    EXPECT_EQ(Hear().loudness, 0.0f);
}

TEST_F(AudioTest, AMixerGroupTurnsDownItsOwnSourcesInDecibels) {
    WriteContent("Mixer.yaml", "{type: AudioMixer, groups: [{name: music}, {name: sound, level: -6}]}");
    const auto& mixer = Assets().Load<AudioMixer>("Mixer");
    const float full = Hear().loudness;

    // Levels turn into factors by 10^(dB/20): -6 gives 0.501 and -20 gives 0.1, while -80 counts
    // as full silence. The music group's -40 must leave this source alone.
    source->SetOutput(mixer.Group("sound"));
    Sound().SetLevel(mixer.Group("music"), -40.0f);
    EXPECT_NEAR(Hear().loudness / full, 0.501f, 0.01f);
    Sound().SetLevel(mixer.Group("sound"), -20.0f);
    EXPECT_NEAR(Hear().loudness / full, 0.1f, 0.005f);
    Sound().SetLevel(mixer.Group("sound"), -80.0f);
    EXPECT_EQ(Hear().loudness, 0.0f);
}

TEST_F(AudioTest, AClipLastsAsLongWithADeviceAsWithoutEvenInAPause) {
    for (const AudioOutput output : {AudioOutput::None, AudioOutput::Loopback}) {
        PlayTo(output);
        Time().SetTimeScale(0.0f);
        // Double pitch halves the clip of two seconds to one, which the checks at 0.95 s and 1.05
        // s bracket. The time scale of zero must not hold it up.
        source->SetPitch(2.0f);
        RunFor(0.95f);
        EXPECT_TRUE(source->IsPlaying());
        RunFor(0.1f);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioTest, ADeviceThatLagsPlaysTheTailAndGetsItsVoiceBack) {
    // One frame of three seconds outlasts the clip before the device has played it. The rest must
    // still be heard, even with the object switched off.
    Step(1, 3.0f);
    source->Object().SetActive(false);
    EXPECT_GT(Hear().loudness, 0.2f);

    WriteContent("Blip.wav", ToneWav(1000.0f, 0.002f));
    source->Object().SetActive(true);
    source->SetClip(&Assets().Load<AudioClip>("Blip"));
    // Starts 300 very short sounds, letting the device play 0.01 s after each. If finished voices
    // were not given back, the tone below could find none left.
    for (int play = 0; play < 300; ++play) {
        source->Play();
        Step();
        Sound().Listen(0.01f);
    }
    source->SetClip(&Assets().Load<AudioClip>("Tone"));
    source->Play();
    EXPECT_GT(Hear().loudness, 0.2f);
}

TEST_F(AudioTest, ADamagedClipIsAnErrorThatNamesTheFile) {
    const std::string wav = ToneWav(1000.0f, 0.01f);
    // Overwrites as many bytes as it puts in, so the file keeps its length and differs only at
    // that offset.
    const auto with = [&](std::size_t offset, std::string bytes) {
        return std::string(wav).replace(offset, bytes.size(), bytes);
    };
    for (const std::string& damaged :
         {std::string(), std::string("OggS"), wav.substr(0, 100), with(22, {0}), with(24, {0, 0}), with(34, {8}),
          with(36, "junk"), with(40, "\xFF\xFF\xFF\xFF")}) {
        WriteContent("Bad.wav", damaged);
        EXPECT_THAT([] { Assets().Load<AudioClip>("Bad"); }, ThrowsMessage<DataError>(HasSubstr("content/Bad.wav: ")));
    }
}

} // namespace
} // namespace engine
