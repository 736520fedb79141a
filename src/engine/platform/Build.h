#pragma once

#include <filesystem>
#include <string_view>

// What was settled when the program was built.

namespace engine::build {

/// As in "1.2.0".
std::string_view Version();

/// Whether it was built with assertions. Game code asks `App()`, which a test can set either way.
bool IsDevelopment();

std::filesystem::path ContentFolder();
std::filesystem::path AtlasFolder();

} // namespace engine::build
