#include "engine/core/Files.h"

#include "engine/core/Log.h"
#include "engine/platform/OpenFile.h"

namespace engine {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    return OpenFile::ForReading(path).ReadAll();
}

void FileSteps::CreateFolder(const fs::path& folder) const {
    fs::create_directories(folder);
}

void FileSteps::Write(const fs::path& file, std::string_view content) const {
    OpenFile::ForWriting(file).Write(content);
}

void FileSteps::Sync(const fs::path& fileOrFolder) const {
    OpenFile::ForReading(fileOrFolder).Sync();
}

void FileSteps::Duplicate(const fs::path& from, const fs::path& to) const {
    fs::remove(to);
    // A second name costs no space and no sync, but not every file system has them.
    std::error_code noLinks;
    fs::create_hard_link(from, to, noLinks);
    if (noLinks) {
        fs::copy_file(from, to);
    }
}

void FileSteps::Rename(const fs::path& from, const fs::path& to) const {
    fs::rename(from, to);
}

bool WriteFileAtomically(const fs::path& path, std::string_view content, const fs::path& backup,
                         const FileSteps& steps) {
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path temporary = fs::path(path) += ".tmp";
    steps.CreateFolder(folder);
    try {
        steps.Write(temporary, content);
        steps.Sync(temporary);
        if (!backup.empty() && fs::exists(path)) {
            steps.Duplicate(path, backup);
        }
        steps.Rename(temporary, path);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The rename is on the disk only once the folder is. But the new content is in place whether or not the folder
    // can be synced, and a disk in trouble fails the next write's own sync, so this is not a failed write.
    try {
        steps.Sync(folder);
    } catch (const fs::filesystem_error&) {
        return false;
    }
    return true;
}

void WriteFailureLog::Failed(const fs::filesystem_error& error) {
    if (error.what() != _reason) {
        _reason = error.what();
        Log().Error("{}: {}", _failure, _reason);
    }
}

void WriteFailureLog::Succeeded() {
    if (!_reason.empty()) {
        _reason.clear();
        Log().Info("{}", _recovery);
    }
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
