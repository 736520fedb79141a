/*
 * Declares the one call that registers the progress bar components.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterProgressBarTypes(engine::TypeRegistry& types);

} // namespace game
