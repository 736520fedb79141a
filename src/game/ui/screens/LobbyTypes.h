#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// What the player sees between battles: the home window and its pages, the profile cards and the opponent search.
void RegisterLobbyTypes(engine::TypeRegistry& types);

} // namespace game
