#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// Sources that are turned up and down together. Its level is exposed under its name; see `SoundSystem::SetLevel`.
struct MixerGroup {
    /// At this many decibels and below, a group is silent.
    static constexpr float kSilence = -80.0f;

    static void Describe(Fields<MixerGroup>& fields);

    std::string name;
    float level = 0.0f; ///< In decibels, until the game sets another.
};

class AudioMixer final : public Asset {
public:
    static void Describe(Fields<AudioMixer>& fields);

    /// Throws `std::invalid_argument` for a name that it does not expose.
    const MixerGroup& Group(std::string_view name) const;

private:
    std::vector<MixerGroup> groups;
};

} // namespace engine
