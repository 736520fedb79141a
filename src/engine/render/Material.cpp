/*
 * Gives access to a material's values by the names the sprite shader uses. A name is accepted only
 * by the accessors of its own value type, and each checks it before touching the field, so a wrong
 * name throws and changes nothing.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"

namespace engine {
namespace {

// The match is exact, including case and underscores.
void RequireName(std::string_view name, std::string_view known) {
    if (name != known) {
        throw std::invalid_argument(fmt::format("A material has no value '{}' of that type", name));
    }
}

} // namespace

void Material::Describe(Fields<Material>& fields) {
    fields.Add(kFlashAmount, &Material::flashAmount).Between(0.0f, 1.0f);
    fields.Add(kFlashColor, &Material::flashColor);
    // Scale comes first, then offset: (2, 1, 0.5, 0) makes `Repeats` run from (0.5, 0) to (2.5,
    // 1).
    fields.Add(kTiling, &Material::tiling);
    // The accessors by name do not reach this one.
    fields.Add("isAdditive", &Material::isAdditive);
}

float Material::GetFloat(std::string_view name) const {
    RequireName(name, kFlashAmount);
    return flashAmount;
}

void Material::SetFloat(std::string_view name, float value) {
    RequireName(name, kFlashAmount);
    flashAmount = value;
}

Color Material::GetColor(std::string_view name) const {
    RequireName(name, kFlashColor);
    return flashColor;
}

void Material::SetColor(std::string_view name, Color value) {
    RequireName(name, kFlashColor);
    flashColor = value;
}

Vec4 Material::GetVector(std::string_view name) const {
    RequireName(name, kTiling);
    return tiling;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    RequireName(name, kTiling);
    tiling = value;
}

} // namespace engine
