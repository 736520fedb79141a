/*
 * Gives each picture a place on a sheet and hands out textures that record it. A sheet is either a
 * page, which has a layer number and is shared by many tiles, or stands alone with one picture.
 * Packed sheets come from the index and read their file when their patches are visited; growing
 * sheets hold the tiles added at run time. Textures point at sheets, and callers hold references
 * to textures, so the sheets sit behind `unique_ptr` and the textures in a deque, where adding
 * more moves neither.
 */
#include "engine/render/Atlas.h"

#include <span>

#include "engine/art/Drawing.h"
#include "engine/core/Files.h"

namespace engine {

class TextureAtlas::PackedSheet final : public Sheet {
public:
    // A page reports the full page size even if its file stores fewer rows, which leaves the rest
    // to a growing sheet on the same layer.
    PackedSheet(std::filesystem::path folder, int number, Vec2Int storedSize, std::optional<int> layer)
        : Sheet(layer ? Vec2Int(kPageSide) : storedSize, layer),
          _folder(std::move(folder)),
          _number(number),
          _storedSize(storedSize) {}

    int Revision() const override { return 1; }

    // The pixels never change, so the revision is ignored and each visit reads the whole file.
    void ForEachPatchSince(int /*revision*/, const PatchVisitor& visit) const override {
        ReadSheetFile(_folder, _number, _storedSize, visit);
    }

private:
    std::filesystem::path _folder;
    int _number;
    Vec2Int _storedSize;
};

/// Holds only its tiles, so a page with a few glyphs on it costs no more memory than they do.
class TextureAtlas::GrowingSheet final : public Sheet {
public:
    GrowingSheet(Vec2Int size, std::optional<int> layer) : Sheet(size, layer) {}

    /// Leaves the top of its page to the packed sheet that has the same layer.
    void KeepOff(int rows) { _packer.Place({kPageSide, rows}); }

    /// Takes the bitmap's pixels if there is room.
    std::optional<Vec2Int> TryAdd(Bitmap& bitmap) {
        // A sheet without a layer takes one bitmap, at its origin, and refuses the next. The
        // bitmap is moved from only on success, so after a refusal the caller can still offer it
        // elsewhere.
        std::optional<Vec2Int> corner;
        if (Layer()) {
            corner = _packer.Place(bitmap.size);
        } else if (_patches.empty()) {
            corner = Vec2Int(0);
        }
        if (corner) {
            _patches.emplace_back(*corner, std::move(bitmap));
        }
        return corner;
    }

    // One revision per patch: a visitor that has seen revision 3 of 5 gets patches 3 and 4. The
    // revision passed in must not exceed the present one.
    int Revision() const override { return static_cast<int>(_patches.size()); }

    void ForEachPatchSince(int revision, const PatchVisitor& visit) const override {
        for (const auto& [corner, bitmap] : std::span(_patches).subspan(revision)) {
            visit(corner, bitmap);
        }
    }

private:
    ShelfPacker _packer;
    std::vector<std::pair<Vec2Int, Bitmap>> _patches;
};

TextureAtlas::TextureAtlas(std::filesystem::path folder)
    : _folder(std::move(folder)), _index(AtlasIndex::Read(_folder)) {
    int rowsOfLastPage = 0;
    for (const AtlasIndex::SheetInfo& sheet : _index.sheets) {
        const int number = static_cast<int>(_packedSheets.size());
        const auto layer = sheet.isPage ? std::optional(_pageCount++) : std::nullopt;
        _packedSheets.push_back(std::make_unique<PackedSheet>(_folder, number, sheet.size, layer));
        rowsOfLastPage = sheet.isPage ? sheet.size.y : rowsOfLastPage;
    }
    // With three packed pages, on layers 0 to 2, the first growing sheet shares layer 2 and the
    // next new page gets layer 3. The packed rows must be reserved before the first tile is added.
    if (_pageCount > 0) {
        _growingSheets.push_back(std::make_unique<GrowingSheet>(Vec2Int(kPageSide), _pageCount - 1));
        _growingSheets.back()->KeepOff(rowsOfLastPage);
    }
    _white = &Add(Tile::Cut({Vec2Int(1), {Pixel{255, 255, 255, 255}}}, Gutter::EdgePixels));
}

// Defined here because `unique_ptr` needs the complete sheet classes to destroy them.
TextureAtlas::~TextureAtlas() = default;

const Texture& TextureAtlas::Find(const Drawing& drawing) {
    // A binary search, so the index must be sorted by fingerprint. Each call adds a texture, even
    // for a drawing that was found before.
    const auto packed =
        std::ranges::equal_range(_index.entries, drawing.Fingerprint(), {}, &AtlasIndex::Entry::fingerprint);
    if (packed.empty()) {
        return Add(drawing.CutTile(drawing.ToPng()));
    }
    const AtlasIndex::Entry& entry = packed.front();
    return Keep(*_packedSheets[entry.sheet], entry.corner, entry.shape);
}

Bitmap TextureAtlas::PixelsOf(const Drawing& drawing) const {
    const std::filesystem::path packed = PngFile(_folder, drawing.Fingerprint());
    return Bitmap::FromPng(std::filesystem::exists(packed) ? ReadFile(packed) : drawing.ToPng());
}

TextureRegion TextureAtlas::Add(const Bitmap& bitmap) {
    return {&Add(Tile::Cut(bitmap, Gutter::Transparent))};
}

const Texture& TextureAtlas::Add(Tile tile) {
    if (tile.WantsOwnSheet()) {
        _growingSheets.push_back(std::make_unique<GrowingSheet>(tile.bitmap.size, std::nullopt));
    } else {
        for (const auto& sheet : _growingSheets) {
            if (const auto corner = sheet->TryAdd(tile.bitmap)) {
                return Keep(*sheet, *corner, tile.shape);
            }
        }
        _growingSheets.push_back(std::make_unique<GrowingSheet>(Vec2Int(kPageSide), _pageCount++));
    }
    GrowingSheet& sheet = *_growingSheets.back();
    // A new page has to have room for the tile, or `value()` throws. `WantsOwnSheet` must
    // therefore hold for any tile too large for an empty page.
    return Keep(sheet, sheet.TryAdd(tile.bitmap).value(), tile.shape);
}

const Texture& TextureAtlas::Keep(const Sheet& sheet, Vec2Int corner, const TileShape& shape) {
    return _textures.emplace_back(Texture{&sheet, shape.ink, shape.InkOnSheet(corner, sheet.Size()), shape.isOpaque});
}

} // namespace engine
