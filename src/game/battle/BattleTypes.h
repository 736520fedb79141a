#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The battlefield, its castles and the battle's configuration. Units, weapons and skills have lists of their own.
void RegisterBattleTypes(engine::TypeRegistry& types);

} // namespace game
