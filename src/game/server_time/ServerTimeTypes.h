/*
 * Declares the function that adds the server time types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterServerTimeTypes(engine::TypeRegistry& types);

} // namespace game
