/*
 * Plays waves through OpenAL, on the speakers or into memory. `Start` uploads a wave once, gives
 * it a source of its own and returns that source's name as the voice. A voice that is let go is
 * deleted at a later `Start`, once it has ended, or with the device. `Start` also makes the
 * context current, and `Tune` and `Stop` rely on that, so they belong on the same thread.
 */
#include "engine/audio/AudioDevice.h"

#include <span>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {

struct AudioDevice::Connection {
    // Members are destroyed in reverse order, so the context goes before the device it was created
    // on.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    /// Directs the calling thread's OpenAL calls here.
    void MakeCurrent() const { alcSetThreadContext(context.get()); }
};

namespace {

std::unique_ptr<AudioDevice> Connect(ALCdevice* device, std::vector<ALCint> attributes) {
    if (device == nullptr) {
        return nullptr;
    }
    auto connection = std::make_unique<AudioDevice::Connection>();
    // Owned from here on, so the device is closed if no context can be created.
    connection->device.reset(device);

    // No sound has a place, so headphones need no filter that would colour it.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    connection->context.reset(alcCreateContext(device, attributes.data()));
    return connection->context ? std::make_unique<AudioDevice>(std::move(connection)) : nullptr;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Connect(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Connect(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                        ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {}

AudioDevice::~AudioDevice() {
    _connection->MakeCurrent();
    // Sources go first, because OpenAL refuses to delete a buffer that a source still uses.
    for (const Voice voice : _ringingOut) {
        Stop(voice);
    }
    for (const auto& [wave, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcSetThreadContext(nullptr);
}

std::optional<AudioDevice::Voice> AudioDevice::Start(const Wave& wave, float gain, float pitch) {
    _connection->MakeCurrent();
    FreeFinishedVoices();

    Voice voice = 0;
    alGenSources(1, &voice);
    // When no source is left, `voice` stays 0, which names no source.
    if (alIsSource(voice) == AL_FALSE) {
        return std::nullopt;
    }
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(wave)));
    Tune(voice, gain, pitch);
    alSourcePlay(voice);
    return voice;
}

void AudioDevice::Tune(Voice voice, float gain, float pitch) {
    alSourcef(voice, AL_GAIN, gain);
    alSourcef(voice, AL_PITCH, pitch);
}

void AudioDevice::Stop(Voice voice) {
    alDeleteSources(1, &voice);
}

std::vector<float> AudioDevice::Render(int sampleCount) {
    std::vector<float> mix(static_cast<std::size_t>(sampleCount));
    // The count is in frames, and one float channel makes a frame exactly one element of `mix`.
    alcRenderSamplesSOFT(_connection->device.get(), mix.data(), sampleCount);
    return mix;
}

unsigned int AudioDevice::BufferOf(const Wave& wave) {
    // The key is the wave's address. Samples are uploaded at the first `Start` only, so later
    // changes to them are not heard.
    const auto [entry, isNew] = _buffers.try_emplace(&wave);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                     static_cast<ALsizei>(std::span(wave.samples).size_bytes()), wave.sampleRate);
    }
    return entry->second;
}

void AudioDevice::FreeFinishedVoices() {
    std::erase_if(_ringingOut, [this](Voice voice) {
        // If the query fails, this value stands and the voice counts as finished.
        ALint state = AL_STOPPED;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            Stop(voice);
        }
        return state != AL_PLAYING;
    });
}

} // namespace engine
