/*
 * Turns requests for sounds and music into calls on one `AudioSourcesController`, whose object the
 * constructor creates and keeps across scenes. A sound asked for by name is looked up in
 * `AudiosConfig`, then its clip in the clip dictionary, and it reaches the pool only while sounds
 * are on. Music has a single source, so a new track waits for the old one to fade out and is
 * swapped in by that fade's callback. The fades share `_fadeMusicTween`, which is why `PlayMusic`
 * and `StopMusic` first settle it through `CompleteFade`.
 */
#include "game/ui/audio/AudioService.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ValueTweens.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/audio/AudiosConfig.h"

using namespace engine;

namespace game {
namespace {

// `FillInitializableProperty` tells the saved properties apart by these same names.
constexpr std::string_view kSoundsEnabled = "SoundsEnabled";
constexpr std::string_view kMusicEnabled = "MusicEnabled";

} // namespace

AudioService& Service::Audio() {
    return Get<AudioService>();
}

AudioService::AudioService() {
    RegisterSaveable();
    const Ref<GameObject> host = GameObject::Create("AudioSourcesController");
    host->KeepAcrossScenes();
    // Added before the controller, whose `OnCreate` looks for an audio source on its own object.
    host->AddComponent<AudioSource>();
    _audioSourcesController = host->AddComponent<AudioSourcesController>();
}

void AudioService::SetMusicEnabled(bool isEnabled) {
    _musicEnabled = isEnabled;
    MusicAudioSource()->SetEnabled(isEnabled);
}

void AudioService::Mute() {
    _soundsEnabled = false;
    SetMusicEnabled(false);
}

void AudioService::Unmute() {
    _soundsEnabled = true;
    SetMusicEnabled(true);
}

void AudioService::SetMasterVolume(float musicVolume, float soundsVolume) {
    // Volume 1 gives 0 dB, 0.5 gives -40 and 0 gives -80.
    _soundsVolume = (1.0f - soundsVolume) * MinVolume;
    _musicVolume = (1.0f - musicVolume) * MinVolume;
    const AudioMixer& mixer = *ConfigsData::Audios()->Mixer;
    Sound().SetLevel(mixer.Group(kMusicGroup), _musicVolume);
    Sound().SetLevel(mixer.Group(kSoundGroup), _soundsVolume);
}

void AudioService::PlaySound(std::string_view soundName) {
    if (const Audio* audio = ConfigsData::Audios()->GetAudioByName(soundName)) {
        // The clip name is asked for once, since a `RandomAudio` draws a new one each time. The
        // lookup runs even while sounds are off; the overload it calls makes that check.
        PlaySound(audio, _clipsDictionary.GetClipByName(audio->ClipName()));
    } else {
        Log().Warning("Audio is null");
    }
}

void AudioService::PlaySound(const Audio* audio, const AudioClip* clip) {
    if (!_soundsEnabled) {
        return;
    }
    if (audio == nullptr) {
        Log().Warning("Audio is null");
        return;
    }
    _audioSourcesController->Play(*audio, clip);
}

void AudioService::PlaySound(const AudioClip* clip, float volume, float pitch) {
    if (!_soundsEnabled) {
        return;
    }
    if (clip == nullptr) {
        Log().Warning("Tried to play null clip");
        return;
    }
    _audioSourcesController->Play(clip, volume, pitch);
}

void AudioService::PlayMusic(const Music& music, const AudioClip* clip) {
    // Music asked for while music is off is not remembered, so turning it on later does not start
    // it.
    if (!_musicEnabled) {
        return;
    }
    CompleteFade();
    // The first music has nothing to fade out and takes zero seconds here. The callback holds its
    // own copy of `music`, but only a pointer to the clip, which must live until the swap.
    FadeMusic(MusicAudioSource()->Volume(), 0.0f, _currentMusic ? _currentMusic->FadeDuration : 0.0f,
              [this, music, clip] {
                  _currentMusic = music;
                  AudioSource& source = *MusicAudioSource();
                  source.SetClip(clip);
                  source.SetPitch(music.Pitch);
                  source.Play();
                  FadeMusic(0.0f, music.Volume, music.FadeDuration);
              });
}

void AudioService::StopMusic() {
    // Comes before the check because completing a pending fade can change `_currentMusic`: a
    // second stop finds it already reset, and a stop during a change of tracks fades the new one.
    CompleteFade();
    if (!_currentMusic) {
        return;
    }
    FadeMusic(MusicAudioSource()->Volume(), 0.0f, _currentMusic->FadeDuration, [this] {
        _currentMusic.reset();
        MusicAudioSource()->Stop();
        // The fade has left the source at volume 0, so it is put back to full for its next use.
        MusicAudioSource()->SetVolume(1.0f);
    });
}

std::vector<Saveable> AudioService::SaveableProperties() {
    const auto setMusicEnabled = [this](bool isEnabled) { SetMusicEnabled(isEnabled); };
    return {Saveable(kSoundsEnabled, _soundsEnabled).Initializable(),
            Saveable(kMusicEnabled, _musicEnabled, setMusicEnabled).Initializable()};
}

void AudioService::FillInitializableProperty(const Saveable& property) {
    if (property.Name() == kSoundsEnabled) {
        _soundsEnabled = true;
    } else if (property.Name() == kMusicEnabled) {
        // Goes through the setter so that the audio source is switched as well as the flag.
        SetMusicEnabled(true);
    }
}

void AudioService::FadeMusic(float from, float to, float seconds, Callback<> then) {
    const auto setVolume = [this](float volume) { MusicAudioSource()->SetVolume(volume); };
    _fadeMusicTween = TweenValue(this, from, to, seconds, setVolume).OnComplete(std::move(then));
}

// Completing a fade can run a callback that stores a new tween in the member, so the member is
// emptied first and then looked at again.
void AudioService::CompleteFade() {
    // The end of a fade-out begins a fade-in, which would otherwise run on beside the next fade.
    std::exchange(_fadeMusicTween, {}).Complete();
    std::exchange(_fadeMusicTween, {}).Kill();
}

} // namespace game
