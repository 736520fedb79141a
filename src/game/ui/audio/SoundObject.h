#pragma once

#include "engine/audio/AudioSource.h"
#include "game/ui/audio/Audio.h"

namespace game {

/// One pooled player of short sounds.
class SoundObject final : public engine::Component {
public:
    static void Describe(engine::Fields<SoundObject>& fields);

    void Play(const Audio& audio, const engine::AudioClip* clip);
    void Play(const engine::AudioClip* clip, float volume, float pitch);

    /// Null when it plays a plain clip.
    const Audio* GetAudio() const { return _audio; }
    bool IsPlaying() const { return _audioSource->IsPlaying(); }

private:
    void OnCreate() override;

    engine::Ref<engine::AudioSource> _audioSource;
    const Audio* _audio = nullptr;
};

} // namespace game
