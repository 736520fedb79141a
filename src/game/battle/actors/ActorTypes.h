#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Heroes and creeps, and the states that they run.
void RegisterActorTypes(engine::TypeRegistry& types);

} // namespace game
