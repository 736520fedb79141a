#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// With the dialogs and the joystick, which only tutorials use.
void RegisterTutorialTypes(engine::TypeRegistry& types);

} // namespace game
