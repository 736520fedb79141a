/*
 * Declares the one call that adds the tween components to a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterUiTweenTypes(engine::TypeRegistry& types);

} // namespace game
