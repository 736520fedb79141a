/*
 * Declares the call that registers the HUD's component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterHudTypes(engine::TypeRegistry& types);

} // namespace game
