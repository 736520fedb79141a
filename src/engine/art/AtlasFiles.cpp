#include "engine/art/AtlasFiles.h"

#include <fstream>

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

    template <class T>
    std::vector<T> Read() {
        std::size_t count = 0;
        Require(_stream.read(reinterpret_cast<char*>(&count), sizeof(count)) && count <= fs::file_size(_file));
        std::vector<T> items(count);
        Require(_stream.read(reinterpret_cast<char*>(items.data()), std::ssize(items) * sizeof(T)).good());
        return items;
    }

    void Require(bool isSound) const {
        if (!isSound) {
            throw DataError(_file.string(), "the atlas is damaged; delete its folder and build again");
        }
    }

private:
    fs::path _file;
    std::ifstream _stream;
};

} // namespace

AtlasIndex AtlasIndex::Read(const fs::path& folder) {
    if (folder.empty() || !fs::exists(File(folder))) {
        return {};
    }
    Decoder decoder(File(folder));
    AtlasIndex index{decoder.Read<SheetInfo>(), decoder.Read<Entry>()};
    for (const Entry& entry : index.entries) {
        decoder.Require(entry.sheet >= 0 && entry.sheet < std::ssize(index.sheets));
    }
    return index;
}

void AtlasIndex::Write(const fs::path& folder) const {
    WriteFileAtomically(File(folder), Encode(sheets) + Encode(entries));
}

Bitmap ReadSheetFile(const fs::path& folder, int sheet, Vec2Int size) {
    Decoder decoder(SheetFile(folder, sheet));
    Bitmap bitmap{size, decoder.Read<Pixel>()};
    decoder.Require(std::ssize(bitmap.pixels) == std::int64_t{size.x} * size.y);
    return bitmap;
}

void WriteSheetFile(const fs::path& folder, int sheet, const Bitmap& bitmap) {
    WriteFileAtomically(SheetFile(folder, sheet), Encode(bitmap.pixels));
}

} // namespace engine
