#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Sound in memory: 16-bit samples of one channel, or of two in turns.
struct Wave {
    /// Throws `std::runtime_error` for a damaged file, and for one that is not 16-bit PCM in mono or stereo.
    static Wave FromWav(std::string_view wav);

    std::string ToWav() const;
    float Seconds() const;

    int channels = 1;
    int sampleRate = 48000;
    std::vector<std::int16_t> samples;
};

} // namespace engine
