/*
 * Runs tweens built from inline layouts and compares position, alpha, rotation and texture offset
 * at chosen moments. Time moves through RunFor or Step, and the time scale is set to zero where a
 * pause matters.
 */
#include "engine/core/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/flow/Game.h"
#include "game/ui/tweens/UIAnimation.h"
#include "game/ui/tweens/UIBounce.h"
#include "support/UiTest.h"

using namespace engine;

namespace game {
namespace {

class UiTweensTest : public UiTest {
protected:
    // Lets the layouts below name the animation components of the game.
    UiTweensTest() { RegisterGameTypes(); }
};

TEST_F(UiTweensTest, StepsFollowEachOtherAndLoopAsTheLastOneSays) {
    Show(R"(
rect: {size: 100}
components:
  CanvasGroup:
  UIAnimation:
    Delay: 0.5
    Animations:
      - {AnimationType: Position, positionStart: [10, 0, 0], positionEnd: [110, 0, 0], EaseType: Linear, LoopCount: 1}
      - {AnimationType: Fade, fadeStart: 0.2, fadeEnd: 1, EaseType: Linear, LoopDelay: 1, LoopCount: 2, LoopType: Yoyo}
)");
    struct Case {
        float wait, x, alpha;
    };
    // The waits add up to 0, 1, 2, 4, 6 and 9 seconds. After the delay of 0.5 the move takes a
    // second, the fade another, and a pause of one follows, up to 3.5. The yoyo then plays all
    // that backwards, pause first: the fade returns from 4.5 to 5.5 and the move from 5.5 to 6.5,
    // so at 6 seconds x is 60 again.
    for (const Case c : {Case{0, 10, 0.2f}, Case{1, 60, 0.2f}, Case{1, 110, 0.6f}, Case{2, 110, 1}, Case{2, 60, 0.2f},
                         Case{3, 10, 0.2f}}) {
        RunFor(c.wait);
        EXPECT_NEAR(Get()->AnchoredPosition().x, c.x, 2.0f);
        EXPECT_NEAR(Get<CanvasGroup>()->Alpha(), c.alpha, 0.02f);
    }
}

TEST_F(UiTweensTest, AnUnscaledSwingRunsInAPauseButItsCompletionWaitsForTheGame) {
    const Ref<GameObject> shown = Show(R"(
rect: {size: 100}
components:
  UIAnimation:
    IgnoreTimeScale: true
    OnComplete: ["Next:UIAnimation.Play"]
    Animations: [{AnimationType: Rotate, startRotation: [0, 0, -10], endRotation: [0, 0, 30], EaseType: Linear}]
children:
  Next:
    rect: {size: 10}
    components:
      UIAnimation: {PlayOnEnable: false, Animations: [{AnimationType: Scale, scaleStart: 2, scaleEnd: 2}]}
)");
    // Next does not play by itself, so its scale turns to 2 only when the completion calls Play.
    const auto hasCompleted = [this] { return Get("Next")->LocalScale().x == 2.0f; };
    Time().SetTimeScale(0.0f);
    RunFor(0.5f);
    EXPECT_NEAR(Get()->EulerAngles().z, 10.0f, 1.0f);
    // The swing itself ended after a second of real time, but its completion is held back while
    // the game stands still.
    RunFor(1.0f);
    EXPECT_FALSE(hasCompleted());

    Time().SetTimeScale(1.0f);
    shown->SetActive(false);
    RunFor(2.0f);
    // Enabling starts the swing over at -10 degrees, read as 350, and the completion that was held
    // back before must not come through.
    shown->SetActive(true);
    EXPECT_NEAR(Get()->EulerAngles().z, 350.0f, 0.1f);
    RunFor(0.9f);
    EXPECT_FALSE(hasCompleted());
    // This makes 1.1 seconds since the restart, just past the length of the swing.
    RunFor(0.2f);
    EXPECT_TRUE(hasCompleted());
}

TEST_F(UiTweensTest, ABounceDiesDownAndStartsOverAtAnyFrameRate) {
    for (const float fps : {15.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        Show("{rect: {position: [5, 20]}, components: {UIBounce: }}");
        int fullHops = 0;
        bool wasHigh = false;
        // Covers 35 seconds at each rate, which is 525 frames at 15 per second and 5040 at 144.
        for (int frames = RoundHalfToEven(35 * fps); frames > 0; --frames) {
            Step(1, 1 / fps);
            const float height = Get()->AnchoredPosition().y - 20;
            ASSERT_LT(height, 52.0f);
            // Counts a hop once, on the frame that first rises above 48: exchange stores the new
            // state and returns the one of the frame before.
            fullHops += !std::exchange(wasHigh, height > 48) && height > 48;
        }
        // One full hop at the start and one when the dying bounce starts over.
        EXPECT_EQ(fullHops, 2);

        Get<UIBounce>()->StopBounce();
        Step();
        // Stopping must bring the object back to where it was laid out, not leave it in mid-air.
        EXPECT_EQ(Get()->AnchoredPosition(), Vec2(5, 20));
    }
}

TEST_F(UiTweensTest, ABounceWithoutARectangleComplainsAndStaysIdle) {
    const auto bounce = Spawn<UIBounce>("components: {UIBounce: }");
    Step();
    bounce->StartBounce();
    Step();
    // Exactly one message is expected, although StartBounce is called again after the component
    // has already come up.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("UIBounce requires a RectTransform component!"));
}

TEST_F(UiTweensTest, APatternScrollsWithTheGamesTime) {
    Show("{rect: {size: 100}, components: {Image: , ImageOffsetAnimator: }}");
    RunFor(0.5f);
    Time().SetTimeScale(0.0f);
    RunFor(0.5f);
    // Half a second of running time moves the pattern by 0.5, and the paused half adds nothing.
    EXPECT_NEAR(Get<Image>()->TextureOffset().y, 0.5f, 0.02f);
}

} // namespace
} // namespace game
