/*
 * Declares the call that adds the UI's types to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

} // namespace engine
