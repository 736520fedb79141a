/*
 * Feeds touches to the joystick and to the touch service and checks what each makes of them. The
 * joystick tests run in the loaded game scene and compare the knob's place with the direction that
 * the service reports. The touch tests build the service on its own, update it by hand after each
 * input, and collect its events as words in one string, so that a single comparison covers both
 * which events came and their order.
 */
#include "engine/assets/Scenes.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiDriver.h"
#include "game/progression/level/LevelService.h"
#include "game/ui/cameras/CameraService.h"
#include "game/ui/input/JoystickElements.h"
#include "game/ui/input/JoystickService.h"
#include "game/ui/input/JoystickWindow.h"
#include "game/ui/input/TouchService.h"
#include "game/ui/windows/UIService.h"
#include "support/GameTest.h"

using namespace engine;

namespace game {
namespace {

constexpr Vec2 kStart{500.0f, 900.0f};

class JoystickTest : public GameTest {
protected:
    JoystickTest() {
        // Written before the services start, so that they load this curve. It runs straight from 0
        // to 2, so a full push gives a direction of length 2.
        WriteContent("Configs/JoystickConfig.yaml",
                     "{type: JoystickConfig, JoystickSensitivityCurve: [[0, 0], [1, 2]]}");
        StartServices();
        LoadScene("Game");
    }

    // Dereferences the window unchecked, so it has to be open.
    static RectTransform& Knob() {
        return RectOf(*Service::UI().TryGetWindow<JoystickWindow>()->GetTransform().Find("Safe/Joystick/Knob"));
    }

    UiDriver driver{[this] { Step(); }};
};

TEST_F(JoystickTest, ADragGoesThroughTheCurveAndTurnsWithTheCamera) {
    struct Case {
        float yaw;
        Vec2 drag, knob, direction;
    };
    Service::Joystick().EnableJoystick();
    // A drag of 100 puts the knob at 40, half of its reach of 80, and the curve turns 0.5 into 1.
    // A drag of 500 stops at 80, which gives 2. With the camera turned by 90 degrees the knob
    // moves as before, but the direction (1, 0) becomes (0, -1).
    for (const Case& c : {Case{0, {0, 0}, {0, 0}, {0, 0}}, Case{0, {100, 0}, {40, 0}, {1, 0}},
                          Case{0, {0, -500}, {0, -80}, {0, -2}}, Case{90, {100, 0}, {40, 0}, {0, -1}}}) {
        SCOPED_TRACE(fmt::format("({}, {}) at {} degrees", c.drag.x, c.drag.y, c.yaw));
        Service::Camera().Camera()->GetTransform().SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        driver.Press(kStart);
        driver.MoveTo(kStart + c.drag);
        EXPECT_LT(glm::distance(Knob().AnchoredPosition(), c.knob), 0.01f);
        EXPECT_LT(glm::distance(Service::Joystick().JoystickDirection(), c.direction), 0.01f);
        driver.Release();
        EXPECT_EQ(Service::Joystick().JoystickDirection(), Vec2(0.0f));
        EXPECT_EQ(Knob().AnchoredPosition(), Vec2(0.0f));
    }
}

TEST_F(JoystickTest, ItStaysBetweenPressesOnlyInTheFirstLevel) {
    for (const bool isFirstLevel : {true, false}) {
        Service::Joystick().EnableJoystick();
        driver.Press(kStart);
        EXPECT_TRUE(Knob().IsActiveAndEnabled());
        driver.Release();
        EXPECT_EQ(Knob().IsActiveAndEnabled(), isFirstLevel);

        Service::Joystick().DisableJoystick();
        driver.Press(kStart);
        EXPECT_FALSE(Knob().IsActiveAndEnabled());
        driver.Release();
        // Moves past the first level at the end of the round, so the second round expects the knob
        // to vanish on release.
        Service::Level().SetCurrentLevelNo(2);
    }
}

TEST_F(JoystickTest, EachEnablingEarnsOneFirstTouchWhichASequenceCanWaitFor) {
    int touches = 0;
    Service::Joystick().OnJoystickFirstTouch.Add([&] { ++touches; });
    JoystickEnableElement().Execute({}).Forget();
    // Enabled twice before any touch, so two first touches are owed, and the two taps below have
    // to deliver one each.
    JoystickEnableElement().Execute({}).Forget();
    WaitForJoystickFirstTouchElement element;
    const Task<> touched = element.Execute({});
    Step(3);
    EXPECT_FALSE(touched.IsFinished());

    driver.Tap(kStart);
    driver.Tap(kStart);
    EXPECT_EQ(touches, 2);
    EXPECT_TRUE(touched.IsFinished());

    // With the first touch already made, a new wait finishes without another tap.
    const Task<> again = element.Execute({});
    Step();
    EXPECT_TRUE(again.IsFinished());
}

/// With the mouse, or with fingers.
class TouchTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    TouchTest() {
        // The width of 1080 puts a hundredth of the screen at 10.8 pixels, between the strokes of
        // 10 and 11 that the click test compares.
        Screen().Resize({1080, 1920});
        touch.emplace(GetParam());
        touch->OnTouchBegin.Add([this](Vec3) { _heard += "begin "; });
        touch->OnTouch.Add([this](Vec3) { _heard += "hold "; });
        touch->OnSwiped.Add([this](Vec2 movement) { _heard += fmt::format("swipe{} ", movement.x); });
        touch->OnTouchEnd.Add([this](Vec3) { _heard += "click "; });
        touch->OnTouchHoldEnd.Add([this](Vec3) { _heard += "end "; });
        touch->OnPinchZoom.Add([this](Vec3 at, float spread) { _heard += fmt::format("pinch{}@{} ", spread, at.x); });
    }

    void Send(TouchPhase phase, float x, int finger = 0) {
        Input().SendTouch(finger, phase, {x, 0.0f});
        Update();
    }

    // Step() comes first so that the input just sent has arrived when the service looks at it.
    void Update() {
        Step();
        touch->OnUpdate();
    }

    // Empties the record as it is read, so each comparison covers only what was heard since the
    // last one.
    std::string TakeHeard() { return std::exchange(_heard, {}); }

    std::string Stroke(float length) {
        Send(TouchPhase::Began, 100.0f);
        Send(TouchPhase::Moved, 100.0f + length);
        Send(TouchPhase::Ended, 100.0f + length);
        return TakeHeard();
    }

    std::optional<TouchService> touch;

private:
    std::string _heard;
};

TEST_P(TouchTest, APressIsAClickUntilItStraysAHundredthOfTheScreen) {
    EXPECT_EQ(Stroke(10.0f), "begin hold swipe10 hold click end ");
    EXPECT_EQ(Stroke(11.0f), "begin hold swipe11 hold end ");
    touch->Enable(false);
    EXPECT_EQ(Stroke(10.0f), "");
}

TEST_P(TouchTest, APinchOrTheWheelZoomsEvenWhileItIsOffAndEndsInNoClick) {
    const bool isMobile = GetParam();
    touch->Enable(false);
    if (isMobile) {
        Send(TouchPhase::Began, 100.0f);
        Send(TouchPhase::Began, 200.0f, 1);
        Send(TouchPhase::Moved, 240.0f, 1);
        Send(TouchPhase::Ended, 240.0f, 1);
        // Switched on while one finger is still down, so that lifting it could be heard as a
        // click, and must not be.
        touch->Enable(true);
        Send(TouchPhase::Ended, 100.0f);
        // Each pinch gives the change in spread and the middle of the fingers. Fingers at 100 and
        // 200 start at 0 around 150, and moving the second to 240 adds 40 around 170.
        EXPECT_EQ(TakeHeard(), "pinch0@150 pinch40@170 pinch0@170 ");
    } else {
        Input().SendWheel({0.0f, 2.0f});
        Update();
        // A wheel movement of 2 arrives as a zoom of 10, five for each unit.
        EXPECT_EQ(TakeHeard(), "pinch10@0 ");
    }
}

INSTANTIATE_TEST_SUITE_P(OnAPhoneOrNot, TouchTest, testing::Bool());

} // namespace
} // namespace game
