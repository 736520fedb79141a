#pragma once

#include <map>
#include <vector>

#include "game/ui/audio/SoundObject.h"

namespace game {

/// Keeps the music channel, which is the audio source of its own object, and a pool of sound objects that grows on
/// demand.
class AudioSourcesController final : public engine::Component {
public:
    engine::Ref<engine::AudioSource> MusicAudiosSource() const { return _musicAudioSource; }

    /// Plays nothing while as many instances play as the sound allows.
    void Play(const Audio& audio, const engine::AudioClip* clip);
    void Play(const engine::AudioClip* clip, float volume, float pitch);

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    engine::Ref<SoundObject> CreateSoundObject();
    SoundObject& Take();
    void Return(engine::Ref<SoundObject> sound);

    engine::Ref<engine::AudioSource> _musicAudioSource;
    std::vector<engine::Ref<SoundObject>> _inactiveSoundObjects;
    std::vector<engine::Ref<SoundObject>> _activeSoundObjects;
    std::map<const Audio*, int> _limitedSoundsDictionary;
};

} // namespace game
