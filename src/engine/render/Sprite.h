#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture of `content/Art/`, as the atlas holds it. Lengths are in design pixels: the SVG's own units, which are
/// also the units of a canvas.
class Sprite final : public Asset {
public:
    static constexpr std::string_view kExtension = ".svg";

    static std::unique_ptr<Sprite> FromFile(const AssetFile& file);

    const TextureRegion& Region() const { return _region; }
    Vec2 Size() const { return _size; }

    /// As fractions of the size, from the bottom left.
    Vec2 Pivot() const { return _pivot; }

    /// The edges that slicing does not stretch: left, bottom, right, top.
    Vec4 Border() const { return _border; }

    /// How many design pixels make a unit of the world.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    TextureRegion _region;
    Vec2 _size{0.0f};
    Vec2 _pivot{0.5f};
    Vec4 _border{0.0f};
    float _pixelsPerUnit = 1.0f;
};

} // namespace engine
