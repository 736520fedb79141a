#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A file of the operating system, which unlike a stream can be synced and says why it failed.
/// Every failure is a `std::filesystem::filesystem_error`.
class OpenFile {
public:
    /// A folder may be opened too, to sync it.
    static OpenFile ForReading(const std::filesystem::path& path);

    /// Creates the file or empties it.
    static OpenFile ForWriting(const std::filesystem::path& path);

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    std::string ReadAll();
    void Write(std::string_view content);

    /// Returns once what was written is on the disk.
    void Sync();

private:
    OpenFile(std::filesystem::path path, int flags);

    [[noreturn]] void Fail(const char* what) const;

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace engine
