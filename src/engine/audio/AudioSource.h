#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, whatever the time scale. Disabling it stops the clip.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// For the next `Play`. It may be null.
    const AudioClip* Clip() const { return clip; }
    void SetClip(const AudioClip* next) { clip = next; }

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float next);

    /// 2 is an octave up and twice as fast. At 0 or less a clip gets nowhere, and ends.
    float Pitch() const { return pitch; }
    void SetPitch(float next);

    void SetOutput(const MixerGroup& group);

    /// From the beginning. Nothing plays without a clip, or unless the source is active and enabled.
    void Play();
    void Stop();

    /// This follows the frames' time and not the device, so the game runs the same with one and without.
    bool IsPlaying() const { return _secondsLeft.has_value(); }

private:
    friend class SoundSystem;

    void OnDisable() override { Stop(); }

    float Gain() const;
    void Retune();
    void Advance(float seconds);

    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    float pitch = 1.0f;

    const MixerGroup* _output = nullptr;
    std::optional<float> _secondsLeft; ///< Of the clip, at its own speed.
    std::optional<AudioDevice::Voice> _voice;
};

} // namespace engine
