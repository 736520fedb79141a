/*
 * Keeps an atlas in a folder: an index of sheets and entries, a file of raw pixels for each sheet,
 * and a subfolder for PNG files. `Encode` writes a count and then the items as they lie in memory,
 * and `Decoder` reads them back in the same order, throwing `DataError` if they do not fit. A
 * change to the layout of a stored type therefore changes the format, and older files no longer
 * match.
 */
#include "engine/art/AtlasFiles.h"

#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/DataNode.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path SheetFile(const fs::path& folder, int sheet) {
    return folder / fmt::format("sheet{}", sheet);
}

/// The number of items, then their bytes.
template <class T>
std::string Encode(const std::vector<T>& items) {
    const std::size_t count = items.size();
    std::string bytes(reinterpret_cast<const char*>(&count), sizeof(count));
    return bytes.append(reinterpret_cast<const char*>(items.data()), count * sizeof(T));
}

class Decoder {
public:
    explicit Decoder(fs::path file) : _file(std::move(file)), _stream(_file, std::ios::binary) {}

    std::size_t ReadCount() {
        std::size_t count = 0;
        // Each item takes at least one byte, so a count above the file's size must be wrong. It is
        // refused before `Read` reserves memory for it.
        Require(_stream.read(reinterpret_cast<char*>(&count), sizeof(count)) && count <= fs::file_size(_file));
        return count;
    }

    template <class T>
    void Fill(std::vector<T>& items) {
        // Reads as many items as the vector already holds, so it must be sized first; a file that
        // ends early fails here.
        Require(_stream.read(reinterpret_cast<char*>(items.data()), std::ssize(items) * sizeof(T)).good());
    }

    template <class T>
    std::vector<T> Read() {
        std::vector<T> items(ReadCount());
        Fill(items);
        return items;
    }

    void Require(bool isSound) const {
        if (!isSound) {
            throw DataError(_file.string(), "the atlas is damaged; delete its folder and build again");
        }
    }

private:
    // Must stay above `_stream`, which is opened from it: members are initialized in the order of
    // their declaration.
    fs::path _file;
    std::ifstream _stream;
};

} // namespace

AtlasIndex AtlasIndex::Read(const fs::path& folder) {
    // An atlas that has not been written yet is an empty index, not an error.
    if (folder.empty() || !fs::exists(File(folder))) {
        return {};
    }
    Decoder decoder(File(folder));
    // Braces evaluate from left to right, so the sheets are read first, as `Write` puts them.
    AtlasIndex index{decoder.Read<SheetInfo>(), decoder.Read<Entry>()};
    for (const Entry& entry : index.entries) {
        decoder.Require(entry.sheet >= 0 && entry.sheet < std::ssize(index.sheets));
    }
    return index;
}

void AtlasIndex::Write(const fs::path& folder) const {
    WriteFileAtomically(File(folder), Encode(sheets) + Encode(entries));
}

fs::path PngFolder(const fs::path& folder) {
    return folder / "cache";
}

fs::path PngFile(const fs::path& folder, std::uint64_t fingerprint) {
    // Padded to 16 hexadecimal digits: 255 gives 00000000000000ff.png.
    return PngFolder(folder) / fmt::format("{:016x}.png", fingerprint);
}

void ReadSheetFile(const fs::path& folder, int sheet, Vec2Int size,
                   const std::function<void(Vec2Int, const Bitmap&)>& visit) {
    constexpr int kStripHeight = 8 * kTileGrid;
    Decoder decoder(SheetFile(folder, sheet));
    // The product is taken in 64 bits, as the number of pixels may exceed an `int`.
    decoder.Require(std::cmp_equal(decoder.ReadCount(), std::int64_t{size.x} * size.y));
    Bitmap strip;
    for (int top = 0; top < size.y; top += kStripHeight) {
        // The last strip takes what is left: a sheet of two and a half strips gives two full ones
        // and a half. Only one strip is in memory at a time, and its buffer is reused, so `visit`
        // must copy what it wants to keep.
        strip.size = {size.x, std::min(kStripHeight, size.y - top)};
        strip.pixels.resize(static_cast<std::size_t>(strip.size.x) * strip.size.y);
        decoder.Fill(strip.pixels);
        visit({0, top}, strip);
    }
}

void WriteSheetFile(const fs::path& folder, int sheet, const Bitmap& bitmap) {
    WriteFileAtomically(SheetFile(folder, sheet), Encode(bitmap.pixels));
}

} // namespace engine
