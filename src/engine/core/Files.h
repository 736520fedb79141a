#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reading and writing. Every failure is a `std::filesystem::filesystem_error` that names the file.

namespace engine {

std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file, creating its folder if need be. Whatever fails and whenever the process dies, the file holds
/// either its old content or all of the new.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Renames a damaged file to a free name beside it ("Name.ext.damaged", "Name.ext.damaged2"), which is returned.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

} // namespace engine
