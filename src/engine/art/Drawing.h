#pragma once

#include <cstdint>
#include <string>

#include "engine/art/Tile.h"
#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace engine {

/// An SVG file and what its root element says about it; see docs/art.md.
struct Drawing {
    /// Throws `DataError`.
    static Drawing Read(const AssetFile& file);

    /// Changes with everything that changes the pixels.
    std::uint64_t Fingerprint() const { return std::hash<std::string>()(svg); }

    /// Runs rsvg-convert. Throws `DataError`.
    std::string ToPng() const;

    /// Of what `ToPng` gave.
    Tile CutTile(std::string_view png) const;

    std::string name; ///< For error messages.
    std::string svg;  ///< With the files it includes in their places.
    Vec2 size{0.0f};
    Vec2 pivot{0.5f};
    Vec4 border{0.0f};
    float pixelsPerUnit = 100.0f;
    float rasterScale = 1.0f;
    bool repeats = false;
};

} // namespace engine
