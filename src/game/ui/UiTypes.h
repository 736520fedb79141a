#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The windows' frame, the cameras and the game's feel. The screens have lists of their own.
void RegisterUiFrameTypes(engine::TypeRegistry& types);

} // namespace game
