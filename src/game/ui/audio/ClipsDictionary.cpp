/*
 * Loads the clips under one config path into a map and looks them up by name.
 */
#include "game/ui/audio/ClipsDictionary.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "game/frame/configs/ConfigPath.h"

using namespace engine;

namespace game {

ClipsDictionary::ClipsDictionary() {
    for (const AudioClip* clip : Assets().LoadAll<AudioClip>(ConfigPath::AudioClips)) {
        // Of two clips with the same name, the first one loaded stays. The keys are views, so the
        // names' text must outlive the map.
        _clips.emplace(clip->Name(), clip);
    }
}

const AudioClip* ClipsDictionary::GetClipByName(std::string_view soundName) const {
    const auto found = _clips.find(soundName);
    if (found == _clips.end()) {
        Log().Warning("Clip with name {} not found in dictionary", soundName);
        return nullptr;
    }
    return found->second;
}

} // namespace game
