#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reading and writing. Every failure is a `std::filesystem::filesystem_error` that names the file.

namespace engine {

std::string ReadFile(const std::filesystem::path& path);

/// The steps that an atomic write is made of. They are virtual so that a test can make any one of them fail.
class FileSteps {
public:
    virtual ~FileSteps() = default;

    virtual void CreateFolder(const std::filesystem::path& folder) const;
    virtual void Write(const std::filesystem::path& file, std::string_view content) const;
    virtual void Sync(const std::filesystem::path& fileOrFolder) const;
    virtual void Duplicate(const std::filesystem::path& from, const std::filesystem::path& to) const;
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
};

/// Replaces the file, creating its folder if need be. Whatever fails and whenever the process dies, the file holds
/// either its old content or all of the new. With a `backup` path, the old content is kept there.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         const std::filesystem::path& backup = {}, const FileSteps& steps = FileSteps());

/// Renames a damaged file to a free name beside it ("Name.ext.damaged", "Name.ext.damaged2"), which is returned.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

} // namespace engine
