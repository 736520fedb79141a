#pragma once

#include <string>

namespace engine {

/// A WAV file of a sine at half of full scale.
std::string ToneWav(float hertz, float seconds);

struct Heard {
    float loudness = 0.0f; ///< The root mean square of the samples.
    float hertz = 0.0f;
};

/// Measures what comes next from the loopback device, after a moment in which changes settle.
Heard Hear(float seconds = 0.1f);

} // namespace engine
