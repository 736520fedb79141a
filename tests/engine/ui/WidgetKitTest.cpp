/*
 * Holds the widget templates to minimum sizes for touch and reading, and checks that the Screen
 * template respects the safe area. The first test goes through the templates folder, so a template
 * added there is checked too.
 */
#include "engine/ui/Text.h"
#include "support/UiTest.h"

namespace engine {
namespace {

constexpr float kSmallestTarget = 130.0f;
constexpr float kSmallestFont = 32.0f;

using WidgetKitTest = UiTest;

TEST_F(WidgetKitTest, EveryWidgetIsLargeEnoughToTouchAndToRead) {
    for (const std::string& path : Assets().List("Templates/Widgets", AssetStore::kDataExtension)) {
        const Template<> widget = Assets().LoadTemplate(path);
        // A template with a canvas of its own is created without a parent; others need the test's
        // canvas around them.
        const Ref<GameObject> copy =
            Instantiate(widget, widget.As<Canvas>() ? Ref<Transform>() : Ref(canvas->GetTransform()));
        Step();
        for (const Ref<Control>& control : copy->GetComponentsInChildren<Control>()) {
            // Padding counts, since a control may look smaller than the area that takes its hits.
            const Vec2 size = control->GetRect().Size() + control->HitPadding().Total();
            EXPECT_GE(std::min(size.x, size.y), kSmallestTarget) << path << ": " << control->Object().Name();
        }
        // Hidden texts are included, as they may be shown later.
        for (const Ref<Text>& text : copy->GetComponentsInChildren<Text>(Search::IncludeInactive)) {
            const float fontSize = text->LayoutIn(text->GetRect().LocalRect()).FontSize();
            EXPECT_GE(fontSize, kSmallestFont) << path << ": " << text->Object().Name();
        }
    }
}

TEST_F(WidgetKitTest, AScreenKeepsItsElementsClearOfANotchAndItsBackdropBehindIt) {
    Show("extends: Templates/Widgets/Screen");
    // The safe area is given by its lowest and highest corners in pixels. At a scale of 0.5, 20
    // and 950 become 40 and 1900 units.
    Screen().Resize({500, 1000}, {{0.0f, 20.0f}, {500.0f, 950.0f}});
    Step();
    EXPECT_EQ(Bounds("Safe"), (std::array{0, 40, 1000, 1900}));
    EXPECT_EQ(Bounds("Backdrop"), (std::array{0, 0, 1000, 2000}));
}

} // namespace
} // namespace engine
