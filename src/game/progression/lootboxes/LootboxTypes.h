/*
 * Declares the call that registers the chest types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterLootboxTypes(engine::TypeRegistry& types);

} // namespace game
