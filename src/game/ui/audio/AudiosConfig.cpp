/*
 * Describes the audio config's fields and finds its sounds by name. Both jobs read the same table,
 * `kSoundFields`, so one entry there makes a sound both a field of the asset and a name that can
 * be played.
 */
#include "game/ui/audio/AudiosConfig.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

using namespace engine;

namespace game {
namespace {

/// A sound is played by the name of its field.
constexpr std::array kSoundFields{std::pair{"ButtonClick", &AudiosConfig::ButtonClick}};

} // namespace

void AudiosConfig::Describe(Fields<AudiosConfig>& fields) {
    fields.Add("poolSize", &AudiosConfig::_poolSize).AtLeast(0);
    fields.Add("SoundPrefab", &AudiosConfig::SoundPrefab);
    fields.Add("Mixer", &AudiosConfig::Mixer);
    fields.Add("MenuTheme", &AudiosConfig::MenuTheme);
    fields.Add("GameplayTheme", &AudiosConfig::GameplayTheme);
    for (const auto& [name, field] : kSoundFields) {
        fields.Add(name, field);
    }
}

const AudiosConfig::Dictionary& AudiosConfig::AudioDictionary() const {
    // Built on the first call and then kept. It holds plain pointers, so a sound field replaced
    // afterwards would not be seen here.
    if (_audioDictionary.empty()) {
        for (const auto& [name, field] : kSoundFields) {
            _audioDictionary.emplace(name, (this->*field).get());
        }
    }
    return _audioDictionary;
}

const Audio* AudiosConfig::GetAudioByName(std::string_view audioName) const {
    if (!AudioDictionary().contains(audioName)) {
        Log().Warning("Audio with name {} not found in dictionary", audioName);
        return nullptr;
    }
    // A sound field left empty is still in the dictionary, so it gives null without the warning
    // above.
    return AudioDictionary().at(audioName);
}

} // namespace game
