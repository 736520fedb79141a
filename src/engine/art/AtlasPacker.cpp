/*
 * Turns the SVG files of a content folder into atlas sheets and the index that describes them.
 * `PackAtlas` compares fingerprints with the index on the disk and stops early if they agree.
 * Otherwise one vector of pictures passes through all the steps: tiles are cut in parallel, places
 * are chosen, and the sheets are drawn one at a time. The index is written after the last sheet.
 */
#include "engine/art/AtlasPacker.h"

#include <atomic>
#include <future>
#include <set>
#include <thread>

#include "engine/art/AtlasFiles.h"
#include "engine/art/Drawing.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Picture {
    std::uint64_t fingerprint;
    Drawing drawing;
    Tile tile;
};

/// In the order of their fingerprints. Drawings that are the same count once.
std::vector<Picture> FindPictures(const fs::path& contentFolder) {
    const AssetStore content({contentFolder});
    std::vector<Picture> pictures;
    for (const std::string& path : content.List("", ".svg")) {
        Drawing drawing = Drawing::Read(content.Locate(path, ".svg").value());
        // Braces evaluate from left to right, so the fingerprint is taken before the drawing is
        // moved away. `tile` stays empty until `CutTiles`.
        pictures.push_back({drawing.Fingerprint(), std::move(drawing)});
    }
    std::ranges::sort(pictures, {}, &Picture::fingerprint);
    pictures.erase(std::ranges::unique(pictures, {}, &Picture::fingerprint).begin(), pictures.end());
    return pictures;
}

template <class Work>
void ForEachInParallel(std::vector<Picture>& pictures, Work work) {
    // The workers draw indices from one counter, so each picture goes to a single thread and
    // `work` may change it without a lock.
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < pictures.size(); i = next++) {
                work(pictures[i]);
            }
        });
    }
    // `get` rethrows what `work` threw. The remaining futures then wait for their threads as they
    // are destroyed, which happens before `next` goes.
    for (auto& worker : workers) {
        worker.get();
    }
}

/// Leaves the cache with one PNG for each picture, and returns how many of them are new.
int CutTiles(std::vector<Picture>& pictures, const fs::path& atlasFolder) {
    const auto fileOf = [&](const Picture& picture) { return PngFile(atlasFolder, picture.fingerprint); };
    const fs::path cache = PngFolder(atlasFolder);
    fs::create_directories(cache);
    // Starts with all that the cache holds. What no current picture claims is left over and
    // deleted.
    std::set<fs::path> unused(fs::directory_iterator(cache), {});
    for (const Picture& picture : pictures) {
        unused.erase(fileOf(picture));
    }
    for (const fs::path& file : unused) {
        fs::remove(file);
    }

    std::atomic<int> rasterised = 0;
    ForEachInParallel(pictures, [&](Picture& picture) {
        const fs::path file = fileOf(picture);
        if (!fs::exists(file)) {
            WriteFileAtomically(file, picture.drawing.ToPng());
            ++rasterised;
        }
        picture.tile = picture.drawing.CutTile(ReadFile(file));
    });
    return rasterised;
}

// Places the tallest tiles first, so that neighbours on a shelf have similar heights. Reorders
// `pictures`, and entry i of the result belongs to picture i.
AtlasIndex Arrange(std::vector<Picture>& pictures) {
    std::ranges::stable_sort(pictures, std::greater(), [](const Picture& each) { return each.tile.bitmap.size.y; });
    AtlasIndex index;
    std::map<int, ShelfPacker> pages;
    const auto place = [&](const Tile& tile) -> std::pair<int, Vec2Int> {
        const int newSheet = static_cast<int>(index.sheets.size());
        if (tile.WantsOwnSheet()) {
            index.sheets.push_back({.size = tile.bitmap.size});
            return {newSheet, Vec2Int(0)};
        }
        for (auto& [sheet, page] : pages) {
            if (const auto corner = page.Place(tile.bitmap.size)) {
                return {sheet, *corner};
            }
        }
        index.sheets.push_back({.isPage = true});
        // An empty page has room for any tile that does not want its own sheet, so `value` finds a
        // corner here.
        return {newSheet, pages[newSheet].Place(tile.bitmap.size).value()};
    };
    for (const Picture& picture : pictures) {
        const auto [sheet, corner] = place(picture.tile);
        index.entries.push_back({picture.fingerprint, sheet, corner, picture.tile.shape});
    }
    // A page's height is known only once all tiles are placed.
    for (const auto& [sheet, page] : pages) {
        index.sheets[sheet].size = {kPageSide, page.UsedHeight()};
    }
    return index;
}

} // namespace

int PackAtlas(const fs::path& contentFolder, const fs::path& atlasFolder) {
    std::vector<Picture> pictures = FindPictures(contentFolder);
    // Both sides are in fingerprint order, which this comparison needs.
    if (std::ranges::equal(pictures, AtlasIndex::Read(atlasFolder).entries, {}, &Picture::fingerprint,
                           &AtlasIndex::Entry::fingerprint)) {
        return 0;
    }
    const int rasterised = CutTiles(pictures, atlasFolder);
    AtlasIndex index = Arrange(pictures);

    // A run that is cut short must not leave the old index describing new sheets.
    fs::remove(AtlasIndex::File(atlasFolder));
    for (int sheet = 0; sheet < std::ssize(index.sheets); ++sheet) {
        Bitmap bitmap = Bitmap::Blank(index.sheets[sheet].size);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (index.entries[i].sheet == sheet) {
                bitmap.Paste(pictures[i].tile.bitmap, index.entries[i].corner);
            }
        }
        WriteSheetFile(atlasFolder, sheet, bitmap);
    }
    // Sorted only now, because the loop above pairs entries with pictures by position.
    std::ranges::sort(index.entries, {}, &AtlasIndex::Entry::fingerprint);
    index.Write(atlasFolder);
    return rasterised;
}

} // namespace engine
