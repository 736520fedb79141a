/*
 * Checks how windows open, fade, close and come back, with a minimal window class built from a
 * template in the test, and then a tooltip and the camera shake. The fixture registers its window
 * classes, starts the services and counts WindowClosed, so a test can tell when the service
 * regards a window as closed, which may be well before its object is gone.
 */
#include "engine/assets/Fields.h"
#include "engine/assets/Scenes.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/cameras/CameraService.h"
#include "game/ui/windows/TooltipWindow.h"
#include "game/ui/windows/UIService.h"
#include "game/ui/windows/WindowElements.h"
#include "support/GameTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace game {
namespace {

// A window and a subclass of it, so that lookups by class can be told apart from lookups of the
// exact type.
class Note : public Window {};
class StickyNote final : public Note {};

class UIServiceTest : public GameTest {
protected:
    UIServiceTest() {
        Types().AddComponents<Note, StickyNote>();
        StartServices();
        // Counts closes of windows of any class, so a test that goes through several rounds resets
        // the counter itself.
        Service::UI().WindowClosed.Add([this](const Window&) { ++closes; });
    }

    // Wraps the given components in a window with an Ok button that closes it. The text goes
    // inside a YAML map, hence entries such as "Note: , ScaleWindowFader: ". The doubled braces
    // are escapes, and the innermost pair is the place for the text.
    template <class T = Note>
    Ref<T> Open(std::string_view components) {
        const auto prefab = MakeTemplate<T>(fmt::format(R"(
            rect: {{anchor: Fill}}
            components: {{{}}}
            children: {{Ok: {{extends: Templates/Widgets/Button, components: {{Button: {{onClick: [Note.Close]}}}}}}}})",
                                                        components));
        return Service::UI().CreateWindow(prefab, WindowGroup::Popup);
    }

    int closes = 0;
    UiDriver driver{[this] { Step(); }};
};

TEST_F(UIServiceTest, AWindowCountsAsClosedAndTakesNoInputFromTheStartOfItsFade) {
    const Ref<Note> note = Open("Note: , ScaleWindowFader: ");
    std::string events;
    // Subscribed after the window was created and still heard, so opening is announced later than
    // CreateWindow returns.
    note->Opened.Add([&] { events += "opened "; });
    note->Closing.Add([&] { events += "closing "; });
    note->Closed.Add([&] { events += "closed"; });
    RunFor(0.6f);

    const Ref<Button> ok = note->Object().GetComponentInChildren<Button>();
    int clicks = 0;
    ok->Clicked.Add([&] { ++clicks; });
    const Vec2 point = *UiDriver::FindTapPoint(*ok);
    driver.Tap(point);
    // The same spot again while the window fades. The button is still there but must not react, so
    // the count stays at 1.
    driver.Tap(point);
    EXPECT_EQ(clicks, 1);
    // The service reports the close at the start of the fade and stops finding the window,
    // although its object still exists.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Service::UI().TryGetWindow<Note>());

    // Asked for during the fade, the task joins the close already under way and finishes with it.
    const Task<> closed = note->CloseTask();
    EXPECT_FALSE(closed.IsFinished());
    RunFor(0.2f);
    EXPECT_TRUE(closed.IsFinished());
    EXPECT_FALSE(note);
    EXPECT_EQ(events, "opened closing closed");
}

TEST_F(UIServiceTest, AKeptWindowComesBackWholeEvenInTheMiddleOfItsFade) {
    for (const std::string fader : {"DefaultFader: ", "ScaleWindowFader: ", "ScaleWithFadeWindowFader: "}) {
        SCOPED_TRACE(fader);
        const Ref<Note> note = Open("Note: {destroyOnClose: false}, " + fader);
        closes = 0;
        // The pauses reopen the window after its fade is over, in the middle of it, and before a
        // single frame has passed.
        for (const float pause : {1.0f, 0.05f, 0.0f}) {
            note->Close();
            RunFor(pause);
            // Must return the kept object. A fade still running has to be stopped, or it would
            // shrink or hide the window after it came back.
            EXPECT_EQ(Service::UI().CreateWindow<Note>(), note);
            RunFor(1.0f);
            EXPECT_TRUE(note->Object().IsActive());
            EXPECT_EQ(note->GetTransform().LocalScale(), Vec3(1.0f));
            EXPECT_TRUE(note->Object().GetComponentInChildren<Button>()->IsUsable());
            // A reopened window has a new close to wait for. A finished task here would be left
            // over from the last one.
            EXPECT_FALSE(note->CloseTask().IsFinished());
        }
        EXPECT_EQ(closes, 3);
        // Otherwise the window kept from this fader would still be around in the next round.
        note->Object().DestroyImmediately();
    }
}

TEST_F(UIServiceTest, TheWaitForACloseIgnoresSubclasses) {
    const Ref<Note> sticky = Open<StickyNote>("StickyNote: ");
    const Ref<Note> plain = Open("Note: ");
    const Task<> wait = WaitForWindowCloseElement<Note>().Execute({});
    // TryClose accepts a subclass and here takes the sticky note, which was opened first. The wait
    // goes by the exact class, so it must go on.
    EXPECT_TRUE(Service::UI().TryClose<Note>());
    EXPECT_TRUE(sticky->IsClosing());
    EXPECT_FALSE(wait.IsFinished());
    plain->Close();
    // The plain note has no fader, so its close ends the wait without a frame passing.
    EXPECT_TRUE(wait.HasSucceeded());
    EXPECT_FALSE(Service::UI().TryClose<Note>());
}

TEST_F(UIServiceTest, AnUnlistedClassCannotBeOpenedAndNoClassIsListedTwice) {
    // The class is registered as a component but is not in the list of windows, and no kept
    // instance exists to return.
    EXPECT_THROW(Service::UI().CreateWindow<Note>(), std::out_of_range);
    WriteContent("Twice.yaml", R"(
        type: WindowsConfig
        canvasPrefab: Templates/Windows/WindowCanvas
        DamageViewPrefab: Templates/Hud/DamageNumber
        windows: [Templates/Windows/TooltipWindow, Templates/Windows/TooltipWindow])");
    // The list is checked while the asset loads, so the error comes from Find and names both
    // positions.
    EXPECT_THAT([] { Assets().Find<Asset>("Twice"); },
                ThrowsMessage<DataError>(HasSubstr("Windows at 0 and 1 indexes have same type(TooltipWindow)")));
}

TEST_F(UIServiceTest, ATooltipAtTheEdgeOfTheFieldStaysOnTheScreen) {
    LoadScene("Game");
    Await(ConfigsData::LoadTooltipConfig());
    const auto tooltip = Service::UI().CreateWindow("TooltipWindow", WindowGroup::Overlay).As<TooltipWindow>();
    // A place so far out that the bubble would leave the screen. It is pushed back until its
    // corner meets the corner of the screen.
    tooltip->Setup(*Spawn<Transform>("transform: {position: [5.3, 0, 10]}"));
    const Rect bubble = RectOf(*tooltip->GetTransform().Find("Holder/Bubble")).ScreenRect();
    EXPECT_NEAR(bubble.max.x, Screen().Size().x, 0.1f);
    EXPECT_NEAR(bubble.max.y, Screen().Size().y, 0.1f);
}

TEST_F(UIServiceTest, ANewShakeTakesThePlaceOfTheRunningOne) {
    const auto handler = Spawn<CameraHandler>("extends: Templates/Cameras/MainCamera");
    Service::Camera().ShakeCamera(2.0f, 0.5f, 1.0f, Ease::Linear);
    RunFor(0.1f);
    Service::Camera().ShakeCamera(1.0f, 0.5f, 1.0f, Ease::Linear);
    RunFor(0.25f);
    // The second shake runs from 1 to 0 in half a second and is halfway. The first, left running,
    // would stand at about 0.6 by now, outside the tolerance.
    EXPECT_NEAR(handler->Camera().Noise()->amplitudeGain, 0.5f, 0.05f);
    RunFor(0.3f);
    EXPECT_EQ(handler->Camera().Noise()->amplitudeGain, 0.0f);
}

} // namespace
} // namespace game
