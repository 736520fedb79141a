#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Ambient.h"
#include "engine/core/Roster.h"

namespace engine {

class AudioSource;

/// Owns the sound device and the mixers' levels. The speakers are opened in the background; until they are, and on
/// a machine that has none, everything behaves the same and nothing is heard.
class SoundSystem {
public:
    explicit SoundSystem(AudioOutput output);
    ~SoundSystem();

    /// In decibels. It holds for what is playing too.
    float Level(const MixerGroup& group) const;
    void SetLevel(const MixerGroup& group, float decibels);

    /// What comes next in the mix, at `AudioDevice::kLoopbackRate`. Only for `AudioOutput::Loopback`.
    std::vector<float> Listen(float seconds);

    /// The frame's phase, for `Engine` to call.
    void Advance(float unscaledDeltaTime);

private:
    friend class AudioSource;

    AudioOutput _output;
    bool _hasAskedForSpeakers = false;
    std::future<std::unique_ptr<AudioDevice>> _opening;
    std::unique_ptr<AudioDevice> _device;
    std::map<const MixerGroup*, float> _levels;
    Roster<AudioSource> _playing;
};

inline SoundSystem& Sound() {
    return Ambient<SoundSystem>::Current();
}

} // namespace engine
