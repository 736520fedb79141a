#include <gtest/gtest.h>

#include "engine/art/Bitmap.h"

namespace engine {
namespace {

TEST(BitmapTest, AHalfAveragesEachSquareOfFourRoundingToTheNearestAndDropsAnOddEdge) {
    // Each channel of a square holds other values, so that a channel mixed up with its neighbour shows.
    Bitmap bitmap = Bitmap::Blank({5, 3});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const int n = 10 * y + x;
            bitmap.At(x, y) = Pixel{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(255 - n),
                                    static_cast<std::uint8_t>(3 * n), static_cast<std::uint8_t>(n % 2 == 0 ? 255 : 0)};
        }
    }
    const Bitmap half = bitmap.Halved();
    ASSERT_EQ(half.size, Vec2Int(2, 1));
    // The squares hold 0, 1, 10, 11 and 2, 3, 12, 13: means of 5.5 and 7.5 round up, of 127.5 up too.
    EXPECT_EQ(half.At(0, 0), (Pixel{6, 250, 17, 128}));
    EXPECT_EQ(half.At(1, 0), (Pixel{8, 248, 23, 128}));
}

} // namespace
} // namespace engine
