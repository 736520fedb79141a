#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/art/AtlasFiles.h"
#include "engine/core/Ambient.h"
#include "engine/render/Sheet.h"
#include "engine/render/Texture.h"

namespace engine {

struct Drawing;

/// Keeps the pictures that live as long as the engine: those that the build has packed, whose pixels stay on the
/// disk until they are drawn, and those made while the game runs. It needs no GL context.
class TextureAtlas {
public:
    /// `folder` has the packer's output.
    explicit TextureAtlas(std::filesystem::path folder);
    ~TextureAtlas();

    /// A drawing that the build has not packed, or that has changed since, is rasterised on the spot.
    const Texture& Find(const Drawing& drawing);

    /// The whole picture, for a use other than drawing.
    Bitmap PixelsOf(const Drawing& drawing) const;

    /// For a glyph or the like. The region is the whole of `bitmap`, which needs no margin of its own.
    TextureRegion Add(const Bitmap& bitmap);

    const Texture& White() const { return *_white; }
    int PageCount() const { return _pageCount; }

private:
    class PackedSheet;
    class GrowingSheet;

    const Texture& Add(Tile tile);
    const Texture& Keep(const Sheet& sheet, Vec2Int corner, const TileShape& shape);

    std::filesystem::path _folder;
    AtlasIndex _index;
    int _pageCount = 0;
    std::vector<std::unique_ptr<PackedSheet>> _packedSheets;
    std::vector<std::unique_ptr<GrowingSheet>> _growingSheets;
    std::deque<Texture> _textures;
    const Texture* _white = nullptr;
};

inline TextureAtlas& Atlas() {
    return Ambient<TextureAtlas>::Current();
}

} // namespace engine
