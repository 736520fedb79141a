/*
 * Declares the registration with only a forward declaration of the registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

} // namespace engine
