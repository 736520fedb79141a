/*
 * Registers two text types: `FontConfig` as an asset and `WorldText` as a component.
 */
#include "engine/text/TextTypes.h"

#include "engine/assets/Fields.h"
#include "engine/text/FontConfig.h"
#include "engine/text/WorldText.h"

namespace engine {

void RegisterTextTypes(TypeRegistry& types) {
    types.AddAssets<FontConfig>();
    types.AddComponents<WorldText>();
}

} // namespace engine
