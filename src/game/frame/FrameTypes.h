/*
 * Declares the one call that registers the frame layer's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterFrameTypes(engine::TypeRegistry& types);

} // namespace game
