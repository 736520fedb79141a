/*
 * Runs small tutorials, written as YAML by each test, above a white screen-wide button and one
 * target button, and counts the taps that reach either. Begin starts such a tutorial with an
 * endless step added, and StepIndex turns the service's current step into a number, so a test can
 * read off how far its taps and waits have led. The cases cover which taps get through, what a
 * pause does to a wait, what happens when a button or its media is missing, and what ends a
 * tutorial early.
 */
#include "engine/assets/Scenes.h"
#include "engine/core/Clock.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDriver.h"
#include "game/flow/GameFlowService.h"
#include "game/ui/cameras/CameraService.h"
#include "game/ui/input/JoystickService.h"
#include "game/ui/narrative/NarrativeService.h"
#include "game/ui/tutorial/TutorialButton.h"
#include "game/ui/tutorial/TutorialPopups.h"
#include "game/ui/tutorial/TutorialService.h"
#include "game/ui/tutorial/TutorialWindow.h"
#include "game/ui/windows/UIService.h"
#include "support/GameTest.h"
#include "support/Pixels.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace game {
namespace {

// The centre of the target, which spans 150 to 450 across and 1440 to 1560 up. The point below
// lies well outside it.
constexpr Vec2 kTarget{300.0f, 1500.0f};
constexpr Vec2 kElsewhere{800.0f, 1000.0f};
constexpr std::string_view kTap = "{Type: Tap, ButtonName: SampleButton}";

/// A white screen that counts its taps, with a button on it for tutorials to point at.
class TutorialServiceTest : public GameTest {
protected:
    TutorialServiceTest() {
        // The tap points in these tests are pixels of a screen of this size.
        Screen().Resize({1080, 1920});
        WriteContent("Hello.yaml", "{type: NarrativeDialogConfig, NarrativeSteps: [{TextDialog: {Speech: [Hi]}}]}");
        StartServices();
        Service::Tutorial().OnTutorialComplete.Add([this] { ++completions; });

        const Ref<Transform> layer = Service::UI().GetCanvas(WindowGroup::Default)->GetTransform();
        // Spawned first, so that the target, a later child of the same layer, lies over it.
        Spawn<Button>("{rect: {anchor: Fill}, components: {Image: {}, Button: {}}}", layer)->Clicked.Add([this] {
            ++strayTaps;
        });
        target = Spawn<Button>(R"(
            rect: {anchor: BottomLeft, pivot: 0, position: [150, 1440], size: [300, 120]}
            components: {Image: {}, Button: {}, TutorialButton: {buttonName: SampleButton}})",
                               layer);
        target->Clicked.Add([this] { ++targetTaps; });
    }

    const TutorialDataConfig& Write(std::string_view steps, std::string_view fields = "priority: 0") {
        // Counts from 1 in each test, which is why a test can ask for Lesson1 by name after a
        // relaunch.
        const std::string name = fmt::format("Lesson{}", ++_written);
        WriteContent(name + ".yaml",
                     fmt::format("{{type: TutorialDataConfig, {}, tutorialSteps: [{}]}}", fields, steps));
        return Assets().Load<TutorialDataConfig>(name);
    }

    /// A last step is added that never ends, so that one advance too many shows.
    void Begin(std::string_view steps) {
        _running = &Write(fmt::format("{}, WaitForManualStep", steps));
        Service::Tutorial().StartTutorial(*_running);
        // Gives the overlay time to appear, so tests begin their taps and timings 0.7 seconds into
        // the tutorial.
        RunFor(0.7f);
    }

    /// From 0; -1 when it has ended.
    std::ptrdiff_t StepIndex() const {
        // The subtraction makes sense only for the tutorial that Begin started, since both
        // pointers must lie in the same array.
        const TutorialStep* step = Service::Tutorial().CurrentTutorialStepData();
        return step != nullptr ? step - _running->TutorialSteps().data() : -1;
    }

    // Needs an open tutorial window, as the pointer is not checked.
    static Button& Hole() { return Service::UI().TryGetWindow<TutorialWindow>()->HoleButton(); }

    Ref<Button> target;
    int targetTaps = 0;
    int strayTaps = 0;
    int completions = 0;
    UiDriver driver{[this] { Step(); }};

private:
    const TutorialDataConfig* _running = nullptr;
    int _written = 0;
};

TEST_F(TutorialServiceTest, ACompletedTutorialIsSavedAndRunsAgainOnlyWhenAskedTo) {
    Service::Tutorial().StartTutorial(Write("Delay"));
    ASSERT_TRUE(RunUntil([this] { return completions == 1; }));
    EXPECT_FALSE(Service::UI().TryGetWindow<TutorialWindow>());

    Relaunch();
    StartServices();
    TutorialService& service = Service::Tutorial();
    // Loaded again, because the relaunched engine has its own assets.
    const TutorialDataConfig& lesson = Assets().Load<TutorialDataConfig>("Lesson1");
    service.StartTutorial(lesson);
    // A completed tutorial is passed over without a word, until its completion is reset.
    EXPECT_EQ(service.CurrentTutorialStepData(), nullptr);
    service.ResetTutorialCompletion("Lesson1");
    service.StartTutorial(lesson);
    EXPECT_NE(service.CurrentTutorialStepData(), nullptr);
}

TEST_F(TutorialServiceTest, OnlyAHigherPriorityCutsATutorialShortAndNothingOfThatOneLingers) {
    TutorialService& service = Service::Tutorial();
    const TutorialDataConfig& first = Write("{Type: Delay, Duration: 1}", "priority: 5");
    const TutorialDataConfig& urgent = Write("WaitForManualStep", "priority: 6");
    service.StartTutorial(first);
    Step(5);
    // An equal priority is not enough, so the first tutorial stays on its first step.
    service.StartTutorial(Write("Delay, Delay", "priority: 5"), false, 1);
    EXPECT_EQ(service.CurrentTutorialStepData(), first.TutorialSteps().data());

    service.StartTutorial(urgent);
    // Longer than the one-second delay of the tutorial that was cut short. Were its timer still
    // alive, it would push the urgent one off its only step.
    RunFor(2.0f);
    EXPECT_EQ(service.CurrentTutorialStepData(), urgent.TutorialSteps().data());
    // The event is raised for the tutorial that was cut short too, although that one is not
    // recorded as completed.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(service.WasTutorialCompleted(first));
}

TEST_F(TutorialServiceTest, OnlyTheHoleTakesATapAndItPassesItOnOnceEvenInAPause) {
    // The steps are 0 pause, 1 tap, 2 unpause, 3 scroll and tap, and 4 the endless one.
    Begin(fmt::format("PauseGame, {}, UnpauseGame, {{Type: Scroll_And_Tap, ButtonName: SampleButton}}", kTap));
    EXPECT_EQ(Time().TimeScale(), 0.0f);
    driver.Tap(kElsewhere);
    EXPECT_EQ(StepIndex(), 1);

    driver.Tap(kTarget);
    // The second tap comes before the overlay has moved on, and must neither reach the target nor
    // count as another step.
    driver.Tap(kTarget);
    RunFor(0.7f);
    EXPECT_EQ(targetTaps, 1);
    EXPECT_EQ(StepIndex(), 3);
    EXPECT_EQ(Time().TimeScale(), 1.0f);

    // The pivot is the lower left corner, so the centre is now at 500 + 150 and 300 + 60, where
    // the tap goes. The hole has to follow within two frames.
    target->GetRect().SetAnchoredPosition({500.0f, 300.0f});
    Step(2);
    driver.Tap(Vec2(650.0f, 360.0f));
    EXPECT_EQ(targetTaps, 2);
    EXPECT_EQ(StepIndex(), 4);
    EXPECT_EQ(strayTaps, 0);
}

TEST_F(TutorialServiceTest, TheDimLeavesOutAHoleOfTheButtonsSizeOrOfTheSteps) {
    Begin(fmt::format("{}, {{Type: Tap, ButtonName: SampleButton, ShowDim: false, OverrideInvertedMaskSize: true}}",
                      kTap));
    Offscreen offscreen;
    const Screenshot dimmed = offscreen.Capture(GetEngine());
    // This point is 130 pixels left of the centre: inside the button's half width of 150, but
    // outside a hole 200 wide. It is white only if the hole has taken the button's size.
    EXPECT_THAT(dimmed.At(kTarget - Vec2(130.0f, 0.0f)), HasColor("#FFFFFF"));
    EXPECT_THAT(dimmed.At(kElsewhere), testing::Not(HasColor("#FFFFFF", 100)));
    EXPECT_EQ(Hole().GetRect().Size(), Vec2(300.0f, 120.0f));

    driver.Tap(kTarget);
    RunFor(0.7f);
    EXPECT_THAT(offscreen.Capture(GetEngine()).At(kElsewhere), HasColor("#FFFFFF"));
    // With the override the hole is 200 square, whatever the button measures.
    EXPECT_EQ(Hole().GetRect().Size(), Vec2(200.0f));
}

TEST_F(TutorialServiceTest, AHoleOnSomethingInTheWorldIsWhereTheCameraShowsIt) {
    // The scene has to be loaded first, because the test asks its camera where the place appears
    // on the screen.
    LoadScene("Game");
    const Vec3 place(2.0f, 0.0f, 3.0f);
    Spawn("{rect: {}, components: {Button: {}, TutorialButton: {buttonName: EnterBuildingButton}}}")
        ->GetTransform()
        .SetPosition(place);
    Begin("{Type: Tap, ButtonName: EnterBuildingButton, IsWorldSpace: true, OverrideInvertedMaskSize: true}");
    driver.Tap(Vec2(Service::Camera().Camera()->WorldToScreen(place)));
    EXPECT_EQ(StepIndex(), 1);
}

TEST_F(TutorialServiceTest, ALockedButtonIsWaitedForButNotForEver) {
    target->SetInteractable(false);
    Begin(fmt::format("{0}, {0}", kTap));
    driver.Tap(kTarget);
    EXPECT_EQ(StepIndex(), 0);
    target->SetInteractable(true);
    // One frame lets the overlay notice that the button has been unlocked.
    Step();
    driver.Tap(kTarget);
    EXPECT_EQ(StepIndex(), 1);

    target->SetInteractable(false);
    // The second step finds its button locked again. After three seconds it has been given up, and
    // the index moves on without another tap on the target.
    RunFor(3.0f);
    EXPECT_EQ(StepIndex(), 2);
    EXPECT_EQ(targetTaps, 1);
}

TEST_F(TutorialServiceTest, AStepThatLacksItsButtonOrItsMediaIsSkippedWithAWarning) {
    Begin(fmt::format(R"({{Type: Tap, ButtonName: LootBoxCompletedButton}}, Narrative,
        {{Type: ImageTutorial, ImageTutorialName: WeaponTypes}}, {{Type: VideoTutorial, VideoTutorialName: Input}}, {})",
                      kTap));
    // Removed while the earlier steps are still being skipped, so that the last tap step finds
    // nothing to tap.
    target->Object().Destroy();
    RunFor(2.0f);
    EXPECT_EQ(StepIndex(), 5);
    // Five steps are skipped but only four warn: a Narrative without a dialog passes silently.
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("LootBoxCompletedButton"), HasSubstr("WeaponTypes"),
                                                        HasSubstr("Input"), HasSubstr("cannot be tapped")));
}

TEST_F(TutorialServiceTest, ADialogWithAHighlightAdvancesOnceOnWhicheverComesFirst) {
    // The endless step in the middle catches a double advance: if tap and dialog both counted, the
    // index would be 2 and not 1.
    Begin(fmt::format("{0}, WaitForManualStep, {0}",
                      "{Type: Narrative_And_Highlight, ButtonName: SampleButton, NarrativeDialogConfig: Hello}"));
    driver.Tap(kTarget);
    RunFor(1.0f);
    EXPECT_FALSE(Service::Narrative().IsPlaying());
    EXPECT_EQ(StepIndex(), 1);

    Service::Tutorial().SetNextTutorialStep();
    RunFor(1.0f);
    const Vec2 bubble(540.0f, 370.0f);
    driver.Tap(bubble);
    // The bubble has already ended the step, so this tap finds no hole and the target's count
    // stays at one.
    driver.Tap(kTarget);
    RunFor(1.0f);
    EXPECT_EQ(StepIndex(), 3);
    EXPECT_EQ(targetTaps, 1);
}

TEST_F(TutorialServiceTest, APopupHoldsTheTutorialUntilItIsClosedEvenInAPause) {
    // Neither popup step names its media, and the popup opens all the same. The game stays paused
    // throughout, so opening and closing must not wait for game time.
    Begin("PauseGame, ImageTutorial, VideoTutorial");
    for (const int step : {1, 2}) {
        // The popup covers the target, so this tap must not reach it or move the step.
        driver.Tap(kTarget);
        ASSERT_EQ(StepIndex(), step);
        ASSERT_TRUE(driver.Tap(*Service::UI().TryGetWindow<TutorialPopup>()->CloseButton()));
        RunFor(0.7f);
    }
    EXPECT_EQ(StepIndex(), 3);
    EXPECT_EQ(targetTaps, 0);
}

TEST_F(TutorialServiceTest, TapsGetThroughOnlyWithNeitherTheBlockerNorTheLock) {
    Begin(R"(DisableTutorialClickBlocker, {Type: Delay, Duration: 1}, {Type: LockUIInput, Duration: 1},
        {Type: Delay, Duration: 1}, ReenableTutorialClickBlocker)");
    // The taps fall about 0.7, 1.7, 2.7 and 3.7 seconds in: during the first delay, the lock, the
    // second delay and after the blocker is back. Only the first and third get through.
    for (const int expected : {1, 1, 2, 2}) {
        driver.Tap(kElsewhere);
        EXPECT_EQ(strayTaps, expected) << "at step " << StepIndex();
        RunFor(1.0f);
    }
}

TEST_F(TutorialServiceTest, StepsShowAndHideTheJoystick) {
    LoadScene("Game");
    Begin("ShowJoystick, {Type: Delay, Duration: 1}, HideJoystick");
    EXPECT_TRUE(Service::Joystick().IsEnabled());
    // Begin has used 0.7 seconds of the one-second delay, so this runs past it into HideJoystick.
    RunFor(1.0f);
    EXPECT_FALSE(Service::Joystick().IsEnabled());
}

TEST_F(TutorialServiceTest, TheEndOfABattleCancelsATutorialThatAsksForItAndLiftsItsPause) {
    // There is no UnpauseGame step, so only the cancelling itself can bring the time scale back to
    // 1.
    Service::Tutorial().StartTutorial(Write("PauseGame, WaitForManualStep", "CancelWhenInProgressOnBattleEnd: true"));
    Step(10);
    Service::GameFlow().OnGameEnded.Raise(true);
    EXPECT_EQ(Service::Tutorial().CurrentTutorialStepData(), nullptr);
    EXPECT_EQ(Time().TimeScale(), 1.0f);
    // Cancelling at the end of a battle raises no completion, unlike being cut short by a higher
    // priority.
    EXPECT_EQ(completions, 0);
}

TEST_F(TutorialServiceTest, AWaitThatCouldNeverEndIsAnErrorInTheContent) {
    for (const char* type : {"Delay", "LockUIInput", "Narrative", "Narrative_And_Highlight"}) {
        // The content is refused while it loads, before any tutorial could hang. These steps wait
        // on game time, which stands still in a pause.
        EXPECT_THAT([&] { Write(fmt::format("PauseGame, Tap, {}, UnpauseGame", type)); },
                    ThrowsMessage<DataError>(HasSubstr("while the game is paused")));
        // The same step is accepted once UnpauseGame comes before it, so it is the order that
        // counts.
        EXPECT_NO_THROW(Write(fmt::format("PauseGame, UnpauseGame, {}", type)));
    }
    EXPECT_THAT(
        TemplateError("{rect: {}, components: {Text: {}, NarrativeTextView: {Text: ., DelayBetweenLetters: 0}}}"),
        HasSubstr("DelayBetweenLetters"));
}

} // namespace
} // namespace game
