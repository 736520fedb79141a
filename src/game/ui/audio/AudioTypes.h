/*
 * Declares the function that adds the audio types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterGameAudioTypes(engine::TypeRegistry& types);

} // namespace game
