/*
 * Declares the one call that registers the debug menu's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterDebugMenuTypes(engine::TypeRegistry& types);

} // namespace game
