#include "support/Pixels.h"

namespace engine {

testing::Matcher<const Pixel&> HasColor(std::string_view color, int tolerance) {
    std::vector<testing::Matcher<int>> channels;
    for (const int value : Color::Parse(color).value().ToBytes()) {
        channels.push_back(testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance)));
    }
    return testing::ElementsAreArray(channels);
}

int CountPixels(const Screenshot& shot, const testing::Matcher<const Pixel&>& matcher) {
    return static_cast<int>(std::ranges::count_if(shot.picture.pixels, testing::Matches(matcher)));
}

} // namespace engine
