/*
 * Enters this folder's asset and component types in a registry. `SortingGroup` has no header of
 * its own and arrives through `SpriteRenderer.h`.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/Fields.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.AddAssets<MaterialAsset>();
    types.AddComponents<Billboard, Camera, SortingGroup, SpriteRenderer, VirtualCamera>();
}

} // namespace engine
