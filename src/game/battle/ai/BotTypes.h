#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// With the replays that a bot could act out.
void RegisterBotTypes(engine::TypeRegistry& types);

} // namespace game
