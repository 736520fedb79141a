/*
 * Makes mixers known as assets and sources as components, under the given registry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.AddAssets<AudioMixer>();
    types.AddComponents<AudioSource>();
}

} // namespace engine
