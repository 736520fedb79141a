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
///
/// Returns false if its folder could not be synced: the new content is in place, but a crash in the next moments could
/// still undo the rename.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         const std::filesystem::path& backup = {}, const FileSteps& steps = FileSteps());

/// Logs the writes of a file that is written again and again. A full or read-only disk fails every one of them, so a
/// failure is an error only when it starts or its reason changes, and the end of it is noted once.
class WriteFailureLog {
public:
    /// `failure` begins each error ("The game could not be saved"); `recovery` is said when a write works again.
    WriteFailureLog(std::string failure, std::string recovery)
        : _failure(std::move(failure)), _recovery(std::move(recovery)) {}

    void Failed(const std::filesystem::filesystem_error& error);
    void Succeeded();

private:
    std::string _failure;
    std::string _recovery;
    std::string _reason; ///< Of the failures going on, if any.
};

/// Renames a damaged file to a free name beside it ("Name.ext.damaged", "Name.ext.damaged2"), which is returned.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

} // namespace engine
