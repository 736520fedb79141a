/*
 * Sets up the screen and canvas for interface tests, and turns pixels back into canvas units for
 * them.
 */
#include "support/UiTest.h"

namespace engine {

UiTest::UiTest() {
    // The click is the game's, whose classes these tests do without.
    WriteContent("Templates/Audio/Clicking.yaml", "abstract: true");
    Screen().Resize({500, 1000});
    canvas = Spawn<Canvas>("{rect: {}, components: {Canvas: {referenceSize: [1000, 2000]}}}");
}

Ref<GameObject> UiTest::Show(std::string_view yaml) {
    _shown = Spawn(yaml, canvas->GetTransform());
    return _shown;
}

std::array<int, 4> UiTest::Bounds(std::string_view path) {
    const Rect pixels = Get(path)->ScreenRect();
    // Dividing by the scale undoes what `At` does: at a scale of 0.5, pixel 250 is unit 500.
    const Vec4 units = Vec4(pixels.min, pixels.max) / canvas->ScaleFactor();
    return {RoundHalfToEven(units.x), RoundHalfToEven(units.y), RoundHalfToEven(units.z), RoundHalfToEven(units.w)};
}

} // namespace engine
