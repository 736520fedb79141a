#include "engine/core/Files.h"

#include "engine/platform/OpenFile.h"

namespace engine {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    return OpenFile::ForReading(path).ReadAll();
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path temporary = fs::path(path) += ".tmp";
    fs::create_directories(folder);
    try {
        OpenFile file = OpenFile::ForWriting(temporary);
        file.Write(content);
        file.Sync();
        fs::rename(temporary, path);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The rename is on the disk only once the folder is.
    OpenFile::ForReading(folder).Sync();
}

fs::path SetFileAside(const fs::path& path) {
    fs::path aside = fs::path(path) += ".damaged";
    for (int number = 2; fs::exists(aside); ++number) {
        aside = fs::path(path) += ".damaged" + std::to_string(number);
    }
    fs::rename(path, aside);
    return aside;
}

} // namespace engine
