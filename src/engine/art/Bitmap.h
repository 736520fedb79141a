#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Red, green, blue and alpha, with the colours already multiplied by the alpha.
using Pixel = std::array<std::uint8_t, 4>;

/// Pixels in memory, the top row first.
struct Bitmap {
    /// Transparent all over.
    static Bitmap Blank(Vec2Int size);

    /// Throws `std::runtime_error` for a damaged image.
    static Bitmap FromPng(std::string_view png);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    /// `source` must fit.
    void Paste(const Bitmap& source, Vec2Int corner);

    /// At half the size, rounded down.
    Bitmap Halved() const;

    /// As it looks over black.
    void SavePng(const std::filesystem::path& file) const;

    Vec2Int size{0};
    std::vector<Pixel> pixels;
};

} // namespace engine
