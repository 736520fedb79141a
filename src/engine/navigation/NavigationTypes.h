/*
 * Declares the registration of the navigation components, with the registry only forward-declared.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);

} // namespace engine
