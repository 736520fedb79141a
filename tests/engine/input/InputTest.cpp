/*
 * Sends raw mouse and touch events and steps frame by frame to see how they are spread out. Events
 * wait in a queue until a Step(), and a press and its release are shown in separate frames so that
 * game code polling once a frame misses neither. The pointer state is held by reference and
 * changes with the steps.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreSeenOneAfterTheOther) {
    Input().SendMouseDown({10, 20});
    Input().SendMouseMove({30, 20});
    Input().SendMouseUp({30, 20});
    const Pointer& pointer = Input().GetPointer();
    EXPECT_FALSE(pointer.isDown);

    Step();
    // The move was sent before this frame too, but the position is still that of the press; the
    // move arrives together with the release.
    EXPECT_TRUE(pointer.wasPressed && pointer.isDown && !pointer.wasReleased);
    EXPECT_EQ(pointer.position, Vec2(10, 20));
    Step();
    EXPECT_TRUE(!pointer.wasPressed && !pointer.isDown && pointer.wasReleased);
    EXPECT_EQ(pointer.position, Vec2(30, 20));
    Step();
    EXPECT_FALSE(pointer.wasReleased);
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndTheFirstIsThePointer) {
    Input().SendTouch(7, TouchPhase::Began, {10, 10});
    Input().SendTouch(3, TouchPhase::Began, {90, 90});
    // Both moves wait until the frame after Began and are merged there: from 90 to 95 makes a
    // movement of 5.
    Input().SendTouch(3, TouchPhase::Moved, {92, 90});
    Input().SendTouch(3, TouchPhase::Moved, {95, 90});
    Step();
    ASSERT_EQ(Input().Touches().size(), 2U);
    EXPECT_EQ(Input().Touches()[1].phase, TouchPhase::Began);

    Step();
    EXPECT_EQ(Input().Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input().Touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(Input().Touches()[1].movement, Vec2(5, 0));
    EXPECT_EQ(Input().GetPointer().position, Vec2(10, 10));

    Input().SendTouch(7, TouchPhase::Cancelled, {10, 10});
    Step();
    EXPECT_EQ(Input().Touches()[0].phase, TouchPhase::Cancelled);
    EXPECT_TRUE(Input().GetPointer().wasCancelled);
    Step();
    // The cancelled touch was shown for one frame and is now gone. The finger that remains does
    // not take over as the pointer.
    EXPECT_EQ(Input().Touches().size(), 1U);
    EXPECT_FALSE(Input().GetPointer().isDown);
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnored) {
    Input().SetMultiTouchEnabled(false);
    Input().SendTouch(0, TouchPhase::Began, {10, 10});
    Input().SendTouch(1, TouchPhase::Began, {90, 90});
    // The end of the ignored touch must be ignored as well, or it would lift the pointer that the
    // first finger holds.
    Input().SendTouch(1, TouchPhase::Ended, {90, 90});
    Step(2);
    ASSERT_EQ(Input().Touches().size(), 1U);
    EXPECT_TRUE(Input().GetPointer().isDown);
}

} // namespace

} // namespace engine
