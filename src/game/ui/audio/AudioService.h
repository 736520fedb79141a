#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"
#include "game/ui/audio/AudioSourcesController.h"
#include "game/ui/audio/ClipsDictionary.h"

namespace game {

/// Plays short sounds, and music on one channel. A missing sound or clip is a warning, never a failure.
class AudioService final : public IService, public ISaveable {
public:
    /// The decibels of volume 0.
    static constexpr int MinVolume = -80;

    AudioService();

    bool SoundsEnabled() const { return _soundsEnabled; }
    bool MusicEnabled() const { return _musicEnabled; }
    void SetMusicEnabled(bool isEnabled);
    void Mute();
    void Unmute();

    /// Each from 0 to 1, which is linear in decibels.
    void SetMasterVolume(float musicVolume, float soundsVolume);

    /// By the name of a field of `AudiosConfig`.
    void PlaySound(std::string_view soundName);
    void PlaySound(const Audio* audio, const engine::AudioClip* clip);
    void PlaySound(const engine::AudioClip* clip, float volume, float pitch);

    /// Fades the current music out and then this one in, on scaled time.
    void PlayMusic(const Music& music, const engine::AudioClip* clip);
    void StopMusic();

    engine::Ref<engine::AudioSource> MusicAudioSource() const { return _audioSourcesController->MusicAudiosSource(); }

    std::string SaveableName() const override { return "AudioService"; }
    std::vector<Saveable> SaveableProperties() override;
    void FillInitializableProperty(const Saveable& property) override;

private:
    void FadeMusic(float from, float to, float seconds, engine::Callback<> then = {});
    void CompleteFade();

    bool _soundsEnabled = true;
    bool _musicEnabled = true;
    float _soundsVolume = 0.0f;
    float _musicVolume = 0.0f;
    engine::Tween _fadeMusicTween;
    std::optional<Music> _currentMusic;
    ClipsDictionary _clipsDictionary;
    engine::Ref<AudioSourcesController> _audioSourcesController;
};

} // namespace game
