/*
 * Declares the call that registers the skill types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSkillTypes(engine::TypeRegistry& types);

} // namespace game
