#pragma once

#include <filesystem>

namespace engine {

/// Brings the atlas in `atlasFolder` up to date with the SVG files in and below `contentFolder`, on all cores.
/// Returns the number of drawings that had to be rasterised. Throws `DataError` for a faulty one.
int PackAtlas(const std::filesystem::path& contentFolder, const std::filesystem::path& atlasFolder);

} // namespace engine
