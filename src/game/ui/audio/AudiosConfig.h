#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/audio/AudioMixer.h"
#include "game/ui/audio/Audio.h"
#include "game/ui/audio/SoundObject.h"

namespace game {

// The groups that the mixer must expose.
inline constexpr std::string_view kMusicGroup = "music";
inline constexpr std::string_view kSoundGroup = "sound";

/// The game's sounds and music, and what they are played through.
class AudiosConfig final : public engine::Asset {
public:
    using Dictionary = std::map<std::string_view, const Audio*>;

    static void Describe(engine::Fields<AudiosConfig>& fields);

    /// How many sound objects are made up front.
    int PoolSize() const { return _poolSize; }

    /// The sounds by the names of their fields.
    const Dictionary& AudioDictionary() const;

    /// Null, with a warning, for an unknown name.
    const Audio* GetAudioByName(std::string_view audioName) const;

    engine::Template<SoundObject> SoundPrefab;
    const engine::AudioMixer* Mixer = nullptr;
    std::optional<Music> MenuTheme;
    std::optional<Music> GameplayTheme;
    std::shared_ptr<Audio> ButtonClick;

private:
    int _poolSize = 25;
    mutable Dictionary _audioDictionary;
};

} // namespace game
