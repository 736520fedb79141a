#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Material.h"

namespace engine {

/// Values for the sprite shader in a file of their own.
class MaterialAsset final : public Asset {
public:
    static void Describe(Fields<MaterialAsset>& fields);

    Material material;
};

} // namespace engine
