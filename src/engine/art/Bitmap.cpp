/*
 * Makes, copies, shrinks and saves bitmaps whose colours are premultiplied. `FromPng` establishes
 * that form, and both `Halved` and `SavePng` rely on it: averages take no colour from transparent
 * pixels, and dropping the alpha gives the look over black. Pixels lie row after row without gaps,
 * so whole rows can be copied at once.
 */
#include "engine/art/Bitmap.h"

#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Files.h"

namespace engine {
namespace {

// Rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha 255 leaves the
// colour as it was.
std::uint8_t Multiply(int colour, int alpha) {
    return static_cast<std::uint8_t>((colour * alpha + 127) / 255);
}

/// Of a square of two pixels side by side in each of two rows. It works on two channels at a time, each in 16 bits of
/// its own, and on both pixels of a row at once.
Pixel Average(const Pixel* upper, const Pixel* lower) {
    constexpr std::uint64_t kEveryOther = 0x00FF00FF00FF00FF;
    constexpr std::uint32_t kHalfOfEveryOther = 0x00FF00FF;
    // Adds 2 to each sum of four, so that the division by 4 rounds: 1, 2, 2 and 2 give (7 + 2) >>
    // 2 = 2. The largest sum, 4 * 255 + 2 = 1022, fits its 16 bits.
    constexpr std::uint32_t kRounding = 0x00020002;
    std::uint64_t upperPair = 0;
    std::uint64_t lowerPair = 0;
    std::memcpy(&upperPair, upper, sizeof(upperPair));
    std::memcpy(&lowerPair, lower, sizeof(lowerPair));
    const std::uint64_t even = (upperPair & kEveryOther) + (lowerPair & kEveryOther);
    const std::uint64_t odd = ((upperPair >> 8) & kEveryOther) + ((lowerPair >> 8) & kEveryOther);
    const auto sum = [](std::uint64_t pair) {
        return static_cast<std::uint32_t>(pair) + static_cast<std::uint32_t>(pair >> 32) + kRounding;
    };
    // The shift lets bits of one channel slide into the channel below, and the mask clears them.
    return std::bit_cast<Pixel>(((sum(even) >> 2) & kHalfOfEveryOther) | (((sum(odd) >> 2) & kHalfOfEveryOther) << 8));
}

} // namespace

Bitmap Bitmap::Blank(Vec2Int size) {
    return {size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
}

Bitmap Bitmap::FromPng(std::string_view png) {
    Vec2Int size;
    // Asks for four channels whatever the file has; one without alpha comes out opaque.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &size.x,
                              &size.y, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!decoded) {
        throw std::runtime_error("the image is damaged");
    }
    Bitmap bitmap = Blank(size);
    const stbi_uc* from = decoded.get();
    for (Pixel& pixel : bitmap.pixels) {
        pixel = {Multiply(from[0], from[3]), Multiply(from[1], from[3]), Multiply(from[2], from[3]), from[3]};
        from += sizeof(Pixel);
    }
    return bitmap;
}

void Bitmap::Paste(const Bitmap& source, Vec2Int corner) {
    // The test of the width keeps `At` from being called on a source without pixels.
    for (int y = 0; y < source.size.y && source.size.x > 0; ++y) {
        std::copy_n(&source.At(0, y), source.size.x, &At(corner.x, corner.y + y));
    }
}

// An odd last row or column is left out: 5 x 3 becomes 2 x 1.
Bitmap Bitmap::Halved() const {
    Bitmap half = Blank(size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = upper + size.x;
        for (int x = 0; x < half.size.x; ++x) {
            half.At(x, y) = Average(upper + 2 * x, lower + 2 * x);
        }
    }
    return half;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> colours;
    for (const Pixel& pixel : pixels) {
        colours.insert(colours.end(), pixel.begin(), pixel.end() - 1);
    }
    std::string png;
    // The encoder may hand over its output in pieces, so each is appended.
    const auto append = [](void* text, void* data, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), count);
    };
    stbi_write_png_to_func(append, &png, size.x, size.y, STBI_rgb, colours.data(), 0);
    WriteFileAtomically(file, png);
}

} // namespace engine
