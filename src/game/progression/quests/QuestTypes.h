/*
 * Declares the registration of quest types, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterQuestTypes(engine::TypeRegistry& types);

} // namespace game
