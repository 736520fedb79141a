/*
 * Declares the single entry point for registration, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterProgressionTypes(engine::TypeRegistry& types);

} // namespace game
