/*
 * Runs a clip on two tracks: a countdown in frame time, which decides when it ends, and a voice on
 * the device, if there is one. `Play` starts both, `Stop` ends both, and `Advance` lets the voice
 * ring out when the countdown ends.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/audio/SoundSystem.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip).Optional();
    fields.Add("volume", &AudioSource::volume).Between(0.0f, 1.0f);
    fields.Add("pitch", &AudioSource::pitch).Above(0.0f);
}

void AudioSource::SetVolume(float next) {
    volume = Clamp01(next);
    Retune();
}

void AudioSource::SetPitch(float next) {
    pitch = next;
    if (pitch <= 0.0f) {
        Stop();
    }
    Retune();
}

void AudioSource::SetOutput(const MixerGroup& group) {
    _output = &group;
    Retune();
}

void AudioSource::Play() {
    Stop();
    if (clip == nullptr || pitch <= 0.0f || !IsActiveAndEnabled()) {
        return;
    }
    _secondsLeft = clip->GetWave().Seconds();
    Sound()._playing.Add(*this);
    if (Sound()._device) {
        // Without a free voice this stays empty, and the clip counts down in silence.
        _voice = Sound()._device->Start(clip->GetWave(), Gain(), pitch);
    }
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(_voice, std::nullopt)) {
        Sound()._device->Stop(*voice);
    }
    // Tests for a value, not for zero: a countdown at 0 must still leave the roster.
    if (std::exchange(_secondsLeft, std::nullopt)) {
        Sound()._playing.Remove(*this);
    }
}

float AudioSource::Gain() const {
    const float decibels = _output != nullptr ? Sound().Level(*_output) : 0.0f;
    // At volume 0.5, -20 decibels give 0.5 * 0.1 = 0.05.
    return decibels > MixerGroup::kSilence ? volume * std::pow(10.0f, decibels / 20.0f) : 0.0f;
}

void AudioSource::Retune() {
    if (_voice) {
        Sound()._device->Tune(*_voice, Gain(), pitch);
    }
}

// At pitch 2, a 3-second clip ends after 1.5 seconds.
void AudioSource::Advance(float seconds) {
    *_secondsLeft -= seconds * pitch;
    if (*_secondsLeft > 0.0f) {
        return;
    }
    // The device runs a little behind the frames, and stopping it now would cut off the sound's tail.
    if (const auto voice = std::exchange(_voice, std::nullopt)) {
        Sound()._device->LetGo(*voice);
    }
    Stop();
}

} // namespace engine
