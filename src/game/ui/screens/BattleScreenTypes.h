#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The windows of a battle: its HUD, the choice of a skill, and how it ends.
void RegisterBattleScreenTypes(engine::TypeRegistry& types);

} // namespace game
