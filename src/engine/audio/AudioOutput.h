#pragma once

namespace engine {

/// Where the mix goes.
enum class AudioOutput {
    /// Nowhere: no device is opened.
    None,
    /// To the machine's default device, if it has one.
    Speakers,
    /// Into memory, as `SoundSystem::Listen` asks for it.
    Loopback,
};

} // namespace engine
