/*
 * Declares the function that adds the video component to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterVideoTypes(TypeRegistry& types);

} // namespace engine
