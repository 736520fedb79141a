/*
 * Declares the function that registers the replay types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterRecorderTypes(engine::TypeRegistry& types);

} // namespace game
