/*
 * Declares the particle registration with the registry only forward-declared, which keeps includes
 * light.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& types);

} // namespace engine
