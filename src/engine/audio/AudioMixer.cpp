/*
 * Describes a mixer's groups to the asset loader and finds them by name.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/Fields.h"

namespace engine {

void MixerGroup::Describe(Fields<MixerGroup>& fields) {
    fields.Add("name", &MixerGroup::name).NotEmpty();
    fields.Add("level", &MixerGroup::level).Between(kSilence, 0.0f);
}

void AudioMixer::Describe(Fields<AudioMixer>& fields) {
    fields.Add("groups", &AudioMixer::groups).NotEmpty();
}

const MixerGroup& AudioMixer::Group(std::string_view name) const {
    const auto found = std::ranges::find(groups, name, &MixerGroup::name);
    if (found == groups.end()) {
        throw std::invalid_argument(fmt::format("The mixer {} has no group '{}'", Path(), name));
    }
    // Points into `groups`, and `SoundSystem` and `AudioSource` keep the address, so the vector
    // must not change while they use it.
    return *found;
}

} // namespace engine
