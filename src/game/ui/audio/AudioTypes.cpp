/*
 * Registers the audio config, the kinds of sound and the audio components with the engine's type
 * registry.
 */
#include "game/ui/audio/AudioTypes.h"

#include "engine/assets/Fields.h"
#include "game/ui/audio/AudiosConfig.h"
#include "game/ui/audio/SoundInvokers.h"

using namespace engine;

namespace game {

void RegisterGameAudioTypes(TypeRegistry& types) {
    types.AddAssets<AudiosConfig>();
    // `Audio` is the abstract base, followed by its concrete kinds.
    types.AddKinds<Audio, RandomAudio, SingleAudio>();
    types.AddComponents<ButtonSoundInvoker, ColliderSoundInvoker, SoundInvoker, SoundObject, ToggleSoundInvoker>();
}

} // namespace game
