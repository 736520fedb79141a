/*
 * Declares the one call that registers the weapon types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterWeaponTypes(engine::TypeRegistry& types);

} // namespace game
