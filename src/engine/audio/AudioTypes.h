/*
 * Declares the audio types' registration; a forward-declared registry is enough.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

} // namespace engine
