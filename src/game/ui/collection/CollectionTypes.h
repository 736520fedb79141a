/*
 * Declares the one call that registers the collection screen's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterCollectionTypes(engine::TypeRegistry& types);

} // namespace game
