/*
 * Makes sine tones and measures what the sound system plays, so that a test can tell by loudness
 * and pitch what is heard.
 */
#include "support/Tones.h"

#include <cmath>

#include "engine/audio/SoundSystem.h"
#include "engine/core/Math.h"

namespace engine {

std::string ToneWav(float hertz, float seconds) {
    Wave wave{.sampleRate = 22050};
    const auto rate = static_cast<float>(wave.sampleRate);
    for (int i = 0; i < RoundHalfToEven(seconds * rate); ++i) {
        const float phase = 2.0f * kPi * hertz * static_cast<float>(i) / rate;
        wave.samples.push_back(static_cast<std::int16_t>(16384.0f * std::sin(phase)));
    }
    return wave.ToWav();
}

Heard Hear(float seconds) {
    // Thrown away, so that the settling does not enter the measurement.
    Sound().Listen(0.03f);
    const std::vector<float> mix = Sound().Listen(seconds);
    float energy = 0.0f;
    float rises = 0.0f;
    for (std::size_t i = 1; i < mix.size(); ++i) {
        energy += mix[i] * mix[i];
        // A sine rises through zero once per period: 44 rises in 0.1 seconds are 440 Hz.
        rises += mix[i - 1] < 0.0f && mix[i] >= 0.0f ? 1.0f : 0.0f;
    }
    return {std::sqrt(energy / static_cast<float>(mix.size())), rises / seconds};
}

} // namespace engine
