/*
 * Registers the agent and the surface together, so that a caller needs to include neither of their
 * headers.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.AddComponents<NavigationAgent, NavigationSurface>();
}

} // namespace engine
