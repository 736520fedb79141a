#include "engine/audio/SoundSystem.h"

#include "engine/async/Worker.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

/// Long enough for a sound server that works, so that the process does not exit under the opening thread's feet.
constexpr std::chrono::milliseconds kPatienceAtQuit(250);

} // namespace

SoundSystem::SoundSystem(AudioOutput output) : _output(output) {
    if (output == AudioOutput::Loopback) {
        _device = AudioDevice::OpenLoopback();
    }
}

SoundSystem::~SoundSystem() {
    if (_opening.valid() && _opening.wait_for(kPatienceAtQuit) == std::future_status::ready) {
        _device = _opening.get();
    }
}

float SoundSystem::Level(const MixerGroup& group) const {
    const auto found = _levels.find(&group);
    return found != _levels.end() ? found->second : group.level;
}

void SoundSystem::SetLevel(const MixerGroup& group, float decibels) {
    _levels[&group] = decibels;
    _playing.ForEach([](AudioSource& source) { source.Retune(); });
}

std::vector<float> SoundSystem::Listen(float seconds) {
    if (_output != AudioOutput::Loopback || !_device) {
        throw std::logic_error("Only a loopback device can be listened to");
    }
    return _device->Render(RoundHalfToEven(seconds * AudioDevice::kLoopbackRate));
}

void SoundSystem::Advance(float unscaledDeltaTime) {
    // Not before the first frame: a program that cannot start has no use for them, nor for their drivers' messages.
    if (_output == AudioOutput::Speakers && !std::exchange(_hasAskedForSpeakers, true)) {
        _opening = StartThread(AudioDevice::OpenSpeakers);
    }
    if (_opening.valid() && IsReady(_opening)) {
        _device = _opening.get();
        if (!_device) {
            Log().Info("There is no sound device; the game stays silent");
        }
    }
    _playing.ForEach([unscaledDeltaTime](AudioSource& source) { source.Advance(unscaledDeltaTime); });
}

} // namespace engine
