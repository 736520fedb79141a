/*
 * Checks how a Button turns presses into clicks, what cancels a press and which canvas is hit
 * first, and ends with a test of Toggle. ShowButton builds the shared scene, renews the reference
 * in button and counts clicks. The tests send raw mouse or touch input, followed by Step before
 * the result is checked, or let driver tap for them.
 */
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ButtonTest : public UiTest {
protected:
    // The canvas measures 1000 by 2000 units, so the button spans 400 to 600 by 900 to 1100, and
    // its padding extends the reach to x = 650. Badge sticks out above it, from 1100 to 1200.
    // Cover is the later sibling and lies in front of the button once it is active.
    void ShowButton() {
        Show(R"(
rect: {anchor: Fill}
components: {CanvasGroup: {}}
children:
  Button:
    rect: {size: 200}
    components: {Button: {hitPadding: {right: 50}}}
    children: {Badge: {rect: {anchor: Top, position: [0, 100], size: 100}, components: {Image: {}}}}
  Cover: {active: false, rect: {anchor: Fill}, components: {Image: {color: "#00000000"}}}
)");
        button = Get<Button>("Button");
        button->Clicked.Add([this] { ++clicks; });
        // Some tests build the scene repeatedly, and each round has to count from zero.
        clicks = 0;
    }

    Ref<Button> button;
    int clicks = 0;
};

struct Door : Component {
    static void Describe(Fields<Door>& fields) {
        fields.AddOperation("Slam", [](Door& door) { door.Object().DestroyImmediately(); });
    }
};

TEST_F(ButtonTest, ItClicksWhenPressedAndReleasedOnIt) {
    struct Case {
        Vec2 from, to;
        int clicks;
    };
    // A slide from 420 to 580 stays on the button and clicks. 640 lies in the padding, and 1150
    // hits only Badge, whose hits count for its parent. 390 is just outside, where there is no
    // padding. Both ends must be on the button, so sliding off or onto it does nothing.
    for (const Case& c :
         {Case{{500, 1000}, {500, 1000}, 1}, Case{{420, 1000}, {580, 1000}, 1}, Case{{640, 1000}, {640, 1000}, 1},
          Case{{500, 1150}, {500, 1150}, 1}, Case{{390, 1000}, {390, 1000}, 0}, Case{{500, 1000}, {100, 1000}, 0},
          Case{{100, 1000}, {500, 1000}, 0}}) {
        ShowButton();
        Input().SendMouseDown(At(c.from.x, c.from.y));
        Input().SendMouseUp(At(c.to.x, c.to.y));
        Step(2);
        EXPECT_EQ(clicks, c.clicks) << c.from.x << " to " << c.to.x;
    }
}

TEST_F(ButtonTest, WhatPutsItOutOfReachInMidPressCancelsTheClick) {
    const std::vector<std::function<void()>> interruptions{
        [&] { button->SetInteractable(false); },
        [&] { Get<CanvasGroup>()->SetInteractable(false); },
        [&] { Get<CanvasGroup>()->SetBlocksHits(false); },
        [&] { Get("Cover")->Object().SetActive(true); },
        [&] { button->GetRect().SetLocalScale(0.0f); },
        [&] { button->Object().DestroyImmediately(); },
        [&] { Input().SendTouch(0, TouchPhase::Cancelled, At(500, 1000)); },
        [&] {
            // The button is active again by the time the finger lifts, yet the old press must not
            // carry over.
            button->Object().SetActive(false);
            button->Object().SetActive(true);
        },
    };
    for (int index = 0; const auto& interrupt : interruptions) {
        SCOPED_TRACE(index++);
        ShowButton();
        Input().SendTouch(0, TouchPhase::Began, At(500, 1000));
        Step();
        ASSERT_TRUE(button->IsHeld());
        interrupt();
        Input().SendTouch(0, TouchPhase::Ended, At(500, 1000));
        Step(2);
        EXPECT_EQ(clicks, 0);
        // One interruption destroys the button, so the reference has to be tested before it is
        // used.
        EXPECT_FALSE(button && button->IsHeld());
    }
}

TEST_F(ButtonTest, TheFrontmostCanvasIsHitFirstAndTheDriverKnowsWhatIsCovered) {
    ShowButton();
    const auto other = Spawn<Canvas>("{rect: {}, components: {Canvas: {sortingOrder: -1}, Image: {}}}");
    EXPECT_TRUE(driver.Tap(*button));
    // Nothing in the front canvas catches a hit at this corner, so it falls through to the canvas
    // behind.
    EXPECT_EQ(Ui().HitTest(At(10, 10)).element.Get(), &RectOf(*other));
    EXPECT_FALSE(Ui().HitTest(At(-10, 10)).element);

    // The other canvas now lies in front and its image covers the button. The tap fails without
    // clicking, which leaves the first and the last tap to make up the two clicks.
    other->SetSortingOrder(1);
    EXPECT_FALSE(driver.Tap(*button));
    other->Object().GetComponent<Image>()->SetCatchesHits(false);
    EXPECT_TRUE(driver.Tap(*button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, AClickMayDestroyTheButtonOrThrow) {
    Types().AddComponents<Door>();
    // The first Slam destroys the object that is handling the click, so the second entry comes up
    // when its door is already gone.
    const auto door = Show("{rect: {size: 100}, components: {Door: {}, Button: {onClick: [Door.Slam, Door.Slam]}}}");
    driver.Tap(*Get<Button>());
    EXPECT_FALSE(door);

    ShowButton();
    button->Clicked.Add([] { throw std::runtime_error("jammed"); });
    driver.Tap(*button);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("jammed")));
}

TEST_F(ButtonTest, ItSinksAndRisesWhileTheGameIsPaused) {
    ShowButton();
    Time().SetTimeScale(0.0f);
    // The fourth component is 1 so that a translation in the warp moves the point.
    const Vec4 middle(At(500, 1000), 0, 1);
    driver.Press(middle);
    EXPECT_NEAR((button->GetLook().warp * middle).x, middle.x, 0.01f);
    EXPECT_LT((button->GetLook().warp * middle).y, middle.y - 1);

    driver.Release();
    RunFor(0.2f);
    EXPECT_EQ(button->GetLook().warp, Mat4(1.0f));
}

TEST_F(ButtonTest, AToggleReportsEachChangeAndShowsItsState) {
    Show("{rect: {size: 100}, components: {Toggle: {whenOn: Tick}}, children: {Tick: {rect: {}}}}");
    std::vector<bool> changes;
    Get<Toggle>()->ValueChanged.Add([&](bool isOn) { changes.push_back(isOn); });
    EXPECT_FALSE(Get("Tick")->Object().IsActive());

    driver.Tap(*Get<Toggle>());
    EXPECT_TRUE(Get("Tick")->Object().IsActive());
    // The toggle is already on, so this reports nothing and the list of changes holds only the two
    // taps.
    Get<Toggle>()->SetOn(true);
    driver.Tap(*Get<Toggle>());
    EXPECT_THAT(changes, ElementsAre(true, false));
}

} // namespace

} // namespace engine
