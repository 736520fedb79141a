#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/art/Tile.h"

// What the atlas packer writes and the game reads. Both come from the same build, so the files are plain memory.

namespace engine {

/// Says where each drawing's pixels are.
struct AtlasIndex {
    struct SheetInfo {
        Vec2Int size{0}; ///< Of its file, which leaves out a page's unused rows.
        bool isPage = false;
    };

    struct Entry {
        std::uint64_t fingerprint = 0;
        int sheet = 0;
        Vec2Int corner{0};
        TileShape shape;
    };

    static std::filesystem::path File(const std::filesystem::path& folder) { return folder / "index"; }

    /// Empty if the folder has none. Throws `DataError` for a damaged one.
    static AtlasIndex Read(const std::filesystem::path& folder);
    void Write(const std::filesystem::path& folder) const;

    std::vector<SheetInfo> sheets;
    std::vector<Entry> entries; ///< In the order of their fingerprints.
};

/// Where the packer keeps each drawing as a PNG, so that it rasterises only what has changed.
std::filesystem::path PngFolder(const std::filesystem::path& folder);
std::filesystem::path PngFile(const std::filesystem::path& folder, std::uint64_t fingerprint);

/// Visits the sheet in strips from the top, which is several times quicker than holding all of it at once. Throws
/// `DataError` for a damaged or missing file.
void ReadSheetFile(const std::filesystem::path& folder, int sheet, Vec2Int size,
                   const std::function<void(Vec2Int corner, const Bitmap& strip)>& visit);
void WriteSheetFile(const std::filesystem::path& folder, int sheet, const Bitmap& bitmap);

} // namespace engine
