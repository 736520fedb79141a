/*
 * Wraps one POSIX descriptor from opening to closing and turns failed calls into exceptions. Reads
 * and writes loop until all is transferred, resuming when a signal interrupts them. `Fail` takes
 * its reason from `errno`, so it must be called before anything else can change that.
 */
#include "engine/platform/OpenFile.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

OpenFile OpenFile::ForReading(const std::filesystem::path& path) {
    return {path, O_RDONLY};
}

OpenFile OpenFile::ForWriting(const std::filesystem::path& path) {
    return {path, O_WRONLY | O_CREAT | O_TRUNC};
}

OpenFile::OpenFile(std::filesystem::path path, int flags)
    : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (_descriptor < 0) {
        Fail("cannot open");
    }
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

std::string OpenFile::ReadAll() {
    std::string content;
    std::array<char, 16384> buffer;
    // Only 0, the end of the file, stops the loop; -1 counts as true and reaches the `errno`
    // check.
    while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
        if (count > 0) {
            content.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("cannot read");
        }
    }
    return content;
}

void OpenFile::Write(std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = write(_descriptor, content.data(), content.size());
        if (count >= 0) {
            // The system may accept only part: if it takes 4 of 10 bytes, the next round offers
            // the other 6.
            content.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("cannot write");
        }
    }
}

void OpenFile::Sync() {
    if (fsync(_descriptor) != 0) {
        Fail("cannot sync");
    }
}

void OpenFile::Fail(const char* what) const {
    const std::error_code reason(errno, std::generic_category());
    throw std::filesystem::filesystem_error(what, _path, reason);
}

} // namespace engine
