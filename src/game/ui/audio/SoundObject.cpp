/*
 * Plays one sound at a time through a single audio source, routed to a mixer group on creation,
 * and remembers which `Audio` the current sound came from, if any.
 */
#include "game/ui/audio/SoundObject.h"

#include "engine/assets/Fields.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/audio/AudiosConfig.h"

using namespace engine;

namespace game {

void SoundObject::Describe(Fields<SoundObject>& fields) {
    fields.Add("audioSource", &SoundObject::_audioSource);
}

void SoundObject::Play(const Audio& audio, const AudioClip* clip) {
    // The other overload clears `_audio`, so the entry can be stored only after it returns.
    Play(clip, audio.Volume, audio.Pitch());
    _audio = &audio;
}

void SoundObject::Play(const AudioClip* clip, float volume, float pitch) {
    _audio = nullptr;
    _audioSource->SetClip(clip);
    _audioSource->SetVolume(volume);
    _audioSource->SetPitch(pitch);
    _audioSource->Play();
}

void SoundObject::OnCreate() {
    _audioSource->SetOutput(ConfigsData::Audios()->Mixer->Group(kSoundGroup));
}

} // namespace game
