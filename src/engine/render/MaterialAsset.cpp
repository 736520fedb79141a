/*
 * Describes a material asset by one field, the material it wraps.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/assets/Fields.h"

namespace engine {

void MaterialAsset::Describe(Fields<MaterialAsset>& fields) {
    fields.Add("material", &MaterialAsset::material);
}

} // namespace engine
