/*
 * Turns a WAV file into a clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/DataNode.h"
#include "engine/core/Files.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::FromFile(const AssetFile& file) {
    try {
        return std::make_unique<AudioClip>(Wave::FromWav(ReadFile(file.location)));
    } catch (const std::runtime_error& error) {
        // What `Wave` throws names no file, so the asset's name joins it here.
        throw DataError(file.name, error.what());
    }
}

} // namespace engine
