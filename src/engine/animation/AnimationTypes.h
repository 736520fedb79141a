/*
 * Declares the registration that the engine's constructor calls for animation.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

} // namespace engine
