#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

/// How a sprite fills a size other than its own.
enum class SpriteMode { Plain, Sliced, Tiled };

/// Shows a sprite in its object's xy plane, with the pivot on the object's position.
class SpriteRenderer final : public WorldDrawable {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    /// Null shows nothing.
    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* newSprite) { sprite = newSprite; }

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }

    /// In local units: the sprite's own until one is set.
    Vec2 Size() const;
    void SetSize(Vec2 newSize) { size = newSize; }

    Material& GetMaterial() { return material; }

    void Draw(DrawList& list, const View& view) override;

private:
    void DrawCopy(DrawList& list, const Mat4& toScreen, const Rect& rect, const Rect& part) const;

    const Sprite* sprite = nullptr;
    Color color = kWhite;
    SpriteMode mode = SpriteMode::Plain;
    std::optional<Vec2> size;

    // Each mirrors the sprite about the pivot.
    bool flipX = false;
    bool flipY = false;
    Material material;
};

} // namespace engine
