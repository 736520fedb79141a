#pragma once

#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

/// One object's own values for the sprite shader. Setting them costs nothing: they travel in the vertices.
/// A name that the shader does not have throws `std::invalid_argument`.
class Material {
public:
    /// A float: how far the colour is replaced by the flash colour, from 0 to 1.
    static constexpr std::string_view kFlashAmount = "_StrongTintFade";

    /// A colour.
    static constexpr std::string_view kFlashColor = "_StrongTintTint";

    /// A vector: how often the texture repeats in x and y, then its offset in x and y.
    static constexpr std::string_view kTiling = "_MainTex_ST";

    static void Describe(Fields<Material>& fields);

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);

    Vec2 TextureOffset() const { return {tiling.z, tiling.w}; }
    void SetTextureOffset(Vec2 offset) { tiling = Vec4(Vec2(tiling), offset); }

    Paint PaintWith(Color tint) const { return {tint, flashColor.WithAlpha(flashAmount), isAdditive}; }

    /// For `DrawList::AddTiled`.
    Rect Repeats() const { return Rect::FromSize(TextureOffset(), Vec2(tiling)); }

private:
    float flashAmount = 0.0f;
    Color flashColor = kWhite;
    Vec4 tiling{1.0f, 1.0f, 0.0f, 0.0f};
    bool isAdditive = false;
};

} // namespace engine
