#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Wave.h"

namespace engine {

/// An open OpenAL device and the sounds it is playing. Any thread may open it; from then on only one may use it.
class AudioDevice {
public:
    /// One playing of a wave. It lasts until it is stopped or let go.
    using Voice = unsigned int;

    /// A loopback device mixes one channel at this rate.
    static constexpr int kLoopbackRate = 48000;

    // Null when there is no such device. The first may take seconds.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback();

    struct Connection;

    explicit AudioDevice(std::unique_ptr<Connection> connection);
    ~AudioDevice();

    /// Nothing when all voices are taken. `wave` must outlive the device.
    std::optional<Voice> Start(const Wave& wave, float gain, float pitch);
    void Tune(Voice voice, float gain, float pitch);
    void Stop(Voice voice);

    /// Leaves the voice to play to its end.
    void LetGo(Voice voice) { _ringingOut.push_back(voice); }

    /// The next samples of a loopback device's mix.
    std::vector<float> Render(int sampleCount);

private:
    unsigned int BufferOf(const Wave& wave);
    void FreeFinishedVoices();

    std::unique_ptr<Connection> _connection;
    std::map<const Wave*, unsigned int> _buffers;
    std::vector<Voice> _ringingOut;
};

} // namespace engine
