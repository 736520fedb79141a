/*
 * Declares the physics registration with the registry only forward-declared, which keeps includes
 * light.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace engine
