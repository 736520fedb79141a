/*
 * Declares the function that registers the bot asset types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterBotTypes(engine::TypeRegistry& types);

} // namespace game
