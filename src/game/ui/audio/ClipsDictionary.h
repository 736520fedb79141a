#pragma once

#include <map>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace game {

/// Every clip of the game by its name, loaded up front so that playing one never waits for the disk.
class ClipsDictionary {
public:
    ClipsDictionary();

    /// Null, with a warning, for an unknown name.
    const engine::AudioClip* GetClipByName(std::string_view soundName) const;

private:
    std::map<std::string_view, const engine::AudioClip*> _clips;
};

} // namespace game
