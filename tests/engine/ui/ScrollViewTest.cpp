/*
 * Checks dragging, flinging, wheel and scripted scrolling of a ScrollView, and how it shares input
 * with the controls inside it. The constructor builds one scene for all tests, counts the clicks
 * of its buttons together in clicks and stops game time, so the scrolling has to run on unscaled
 * time. Scrolled tells how far the list has moved up, and ComeToRest waits until the view stands
 * still.
 */
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/UiTest.h"

namespace engine {
namespace {

/// The lower half of the canvas is a list of 4000 units: a button, a strip that scrolls sideways, a slider, a rest.
/// The strip and the rest end in buttons of their own.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Show(R"(
rect: {anchor: BottomEdge, size: [0, 1000]}
components: {ScrollView: {content: List}}
children:
  List:
    rect: {anchor: TopEdge}
    components: {Column: {fit: Height, stretch: true}}
    children:
      Button: {rect: {size: 400}, components: {Button: {}}}
      Strip:
        rect: {size: 200}
        components: {ScrollView: {content: Cells, direction: Horizontal}}
        children:
          Cells:
            rect: {anchor: LeftEdge, size: [2000, 0]}
            children: {Far: {rect: {anchor: RightEdge, size: [150, 0]}, components: {Button: {}}}}
      Slider:
        rect: {size: 200}
        components: {Slider: {minValue: 10, maxValue: 20, fill: Fill, handle: Knob}}
        children: {Fill: {rect: {anchor: Fill}, components: {Image: {}}}, Knob: {rect: {size: 50}}}
      Rest:
        rect: {size: 3200}
        components: {Button: {}}
        children: {Deep: {rect: {anchor: BottomEdge, size: [0, 100]}, components: {Button: {}}}}
)");
        view = Get<ScrollView>();
        for (const auto& button : Get()->Object().GetComponentsInChildren<Button>()) {
            button->Clicked.Add([this] { ++clicks; });
        }
        Time().SetTimeScale(0.0f);
    }

    // The list's top edge lies at 1000 when unscrolled. The result is negative while the list is
    // pulled below that, and 3000 at its end, as 4000 units pass through a view of 1000.
    int Scrolled() { return Bounds("List")[3] - 1000; }

    void ComeToRest() {
        ASSERT_TRUE(RunUntil([this] { return !view->IsMoving(); }));
    }

    Ref<ScrollView> view;
    int clicks = 0;
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndDoesNotClickButAShakyTapDoes) {
    // A movement this small still counts as a tap and does not scroll.
    driver.Drag(At(500, 700), At(505, 710));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    driver.Drag(At(500, 700), At(550, 900));
    RunFor(1.0f);
    EXPECT_EQ(clicks, 1);
    // The list follows the whole 200 units, with nothing lost to telling a drag from a tap, and
    // ignores the 50 sideways.
    EXPECT_EQ(Scrolled(), 200);
    EXPECT_EQ(Bounds("List")[0], 0);
    EXPECT_FALSE(Ui().HitTest(At(500, 1100)).element) << "the button's top is clipped";
}

TEST_F(ScrollViewTest, AFlingCoastsUntilATapStopsItWithoutClicking) {
    driver.Swipe(At(500, 100), At(500, 500));
    RunFor(0.2f);
    // The finger covered only 400 units, so the rest is coasting.
    EXPECT_GT(Scrolled(), 600);

    // The first tap is used up by stopping the list; the same tap on a resting list clicks.
    driver.Tap(At(500, 500));
    EXPECT_FALSE(view->IsMoving());
    EXPECT_EQ(clicks, 0);
    driver.Tap(At(500, 500));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ItGivesBeyondItsEndsAndSpringsBack) {
    driver.Drag(At(500, 900), At(500, 500));
    // Past the end the list resists and follows the 400 units of the drag by less than half.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    ComeToRest();
    EXPECT_EQ(Scrolled(), 0);

    driver.Swipe(At(500, 100), At(500, 1900), 4);
    ComeToRest();
    EXPECT_EQ(Scrolled(), 3000);

    // What remains is 800 units high, less than the view, so there is nothing left to scroll.
    Get("List/Rest")->Object().Destroy();
    Step();
    ComeToRest();
    EXPECT_EQ(Scrolled(), 0) << "content that has become short returns to the top";
}

TEST_F(ScrollViewTest, ADragAcrossAnInnerControlGoesToTheViewAroundIt) {
    const auto strip = Get<ScrollView>("List/Strip");
    const auto slider = Get<Slider>("List/Slider");
    // The strip has 2000 - 1000 units to scroll, so a drag of 500 takes it halfway. The slider
    // spans 1000 units, so letting go at 750 gives 10 + 0.75 * 10 = 17.5 and centres the knob of
    // 50 there, its left edge at 725. The 60 units upwards do not move the list.
    driver.Drag(At(800, 500), At(300, 560));
    EXPECT_NEAR(strip->NormalizedPosition().x, 0.5f, 0.001f);
    driver.Drag(At(100, 300), At(750, 360));
    EXPECT_NEAR(slider->Value(), 17.5f, 0.001f);
    EXPECT_NEAR(Get<Image>("List/Slider/Fill")->FillAmount(), 0.75f, 0.001f);
    EXPECT_EQ(Bounds("List/Slider/Knob")[0], 725);
    EXPECT_EQ(Scrolled(), 0);

    // Mostly vertical drags that start on the strip and on the slider scroll the list by 100 each
    // and leave both controls alone.
    driver.Drag(At(500, 500), At(510, 600));
    driver.Drag(At(200, 400), At(210, 500));
    EXPECT_EQ(Scrolled(), 200);
    EXPECT_NEAR(strip->NormalizedPosition().x, 0.5f, 0.001f);
    EXPECT_NEAR(slider->Value(), 17.5f, 0.001f);
}

TEST_F(ScrollViewTest, TheDriverScrollsTheViewsAroundAControlIntoReachAndTapsNothingOnTheWay) {
    const auto deep = Get<Button>("List/Rest/Deep");
    const auto far = Get<Button>("List/Strip/Cells/Far");
    ASSERT_FALSE(UiDriver::FindTapPoint(*deep));
    EXPECT_TRUE(driver.ScrollTo(*deep));
    EXPECT_EQ(Scrolled(), 3000);
    // With the list at its end the strip is far above the view, so both the list and the strip
    // must be scrolled to reach this button.
    ASSERT_FALSE(UiDriver::FindTapPoint(*far));
    EXPECT_TRUE(driver.ScrollTo(*far));
    EXPECT_NEAR(Get<ScrollView>("List/Strip")->NormalizedPosition().x, 1.0f, 0.001f);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(driver.Tap(*far));
    EXPECT_EQ(clicks, 1);

    deep->Object().SetActive(false);
    EXPECT_FALSE(driver.ScrollTo(*deep));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsAsFarAsTheEnds) {
    driver.TurnWheel(At(500, 500), {0, -2});
    ComeToRest();
    // Each unit of the wheel is worth 160 units of the list.
    EXPECT_EQ(Scrolled(), 320);
    driver.TurnWheel(At(500, 500), {0, 50});
    Step(5);
    // The turn back is far longer than the 320 available, yet the list must not overshoot as it
    // would in a drag.
    EXPECT_GE(Scrolled(), 0);
    ComeToRest();
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, APositionMayBeSetRightAfterTheContentHasChanged) {
    EXPECT_EQ(view->NormalizedPosition(), Vec2(0, 1));
    Spawn("rect: {size: 1000}", Get("List"));
    // The content is now 5000 units high, so 4000 can be scrolled. 1 is the top, so 0.25 means
    // 0.75 * 4000 = 3000. No frame passes in between, so the setter itself has to take the new
    // child into account.
    view->SetNormalizedPosition({0, 0.25f});
    EXPECT_EQ(Scrolled(), 3000);
}

TEST_F(ScrollViewTest, AViewThatIsHiddenInMidDragLetsGo) {
    driver.Press(At(500, 100));
    driver.MoveTo(At(500, 300), 4);
    view->Object().SetActive(false);
    view->Object().SetActive(true);
    // The finger is still down, but the drag ended when the view was hidden, so neither this
    // movement nor the release adds to the first 200 units.
    driver.MoveTo(At(500, 600), 4);
    driver.Release();
    EXPECT_FALSE(view->IsMoving());
    EXPECT_EQ(Scrolled(), 200);
}

} // namespace

} // namespace engine
