/*
 * Plays short dialogs, written as YAML on the spot, through the narrative service and watches the
 * view they appear in. Play stores the steps under a fresh name and passes a callback that counts
 * endings, so a dialog that ends twice or not at all shows in the count. Seen turns a portrait
 * slot into a short string, which lets a whole stage be compared at once. Timing is checked
 * against the engine's clock, scaled for the steps of a dialog and unscaled for the letters of a
 * line.
 */
#include "engine/core/Clock.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UiDriver.h"
#include "game/ui/narrative/NarrativeDialogConfig.h"
#include "game/ui/narrative/NarrativeService.h"
#include "game/ui/narrative/NarrativeView.h"
#include "support/GameTest.h"

using namespace engine;

namespace game {
namespace {

// Takes 0.4 seconds, which the timing test adds to each of its cases.
constexpr std::string_view kBothIn = "{SlideIn: {CharacterLeftVisual: Ann, CharacterRightVisual: Bob}}";

class NarrativeTest : public GameTest {
protected:
    NarrativeTest() {
        for (const std::string name : {"Ann", "Bob", "Cat"}) {
            WriteContent(name + ".yaml", "rect: {}");
        }
        StartServices();
        // A dialog has to play once before an active view can be found. Hiding it calls its
        // callback, so the count is set back to zero only after that.
        Play("Flash");
        view = TheWorld().FindAll<NarrativeView>().front();
        Service::Narrative().Hide();
        endings = 0;
    }

    void Play(std::string_view steps) {
        const std::string name = fmt::format("Dialog{}", ++_written);
        WriteContent(name + ".yaml", fmt::format("{{type: NarrativeDialogConfig, NarrativeSteps: [{}]}}", steps));
        Service::Narrative().Play(&Assets().Load<NarrativeDialogConfig>(name), [this] { ++endings; });
    }

    /// The portrait's name, in brackets while it is out of sight.
    static std::string Seen(const NarrativeCharacterView& slot) {
        const std::string name = slot.CurrentCharacter() ? slot.CurrentCharacter().Object().Name() : "-";
        // Within one unit of the end of the slide counts as in. An empty slot gives "-" and is
        // never bracketed.
        const bool isIn = glm::distance(slot.PrefabParent->Position(), slot.SlideEnd->Position()) < 1.0f;
        return isIn || !slot.CurrentCharacter() ? name : fmt::format("({})", name);
    }

    Text& Line() const { return *view->TextView->Object().GetComponentInChildren<Text>(); }
    void Tap() { driver.Tap(Vec2(Screen().Size()) / 2.0f); }

    Ref<NarrativeView> view;
    int endings = 0;
    UiDriver driver{[this] { Step(); }};

private:
    int _written = 0;
};

TEST_F(NarrativeTest, ATapCompletesTheLineAndTheNextGoesOn) {
    Play("{TextDialog: {Speech: [The first of two lines, The second of two lines]}}");
    Tap();
    EXPECT_EQ(Line().GetText(), "") << "a tap before the bubble is up is not taken";
    ASSERT_TRUE(RunUntil([this] { return view->TextView->IsPlaying(); }));

    // Each line takes two taps: the first shows the rest of it at once, the second leaves it. The
    // dialog has not ended while its last line is still up.
    for (const std::string_view line : {"The first of two lines", "The second of two lines"}) {
        EXPECT_TRUE(view->TextView->IsPlaying());
        Tap();
        EXPECT_FALSE(view->TextView->IsPlaying());
        EXPECT_EQ(Line().GetText(), line);
        EXPECT_EQ(endings, 0);
        Tap();
    }
    // The last line has been tapped away by now, and one tap more must not raise the count above
    // one.
    Tap();
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(view->IsActiveAndEnabled());
}

TEST_F(NarrativeTest, LettersComeAtTheirOwnPaceWhateverTheFramesAndTagsTakeNoTime) {
    const auto bubble = Spawn<NarrativeTextView>(R"(
        rect: {size: 500}
        components: {Text: {}, NarrativeTextView: {Text: ., LeftArrow: ., RightArrow: ., DelayBetweenLetters: 0.1}})");
    // With game time stopped, the letters can only come by unscaled time.
    Time().SetTimeScale(0.0f);
    bubble->PlayText("<color=red>abc</color>de");
    // At 0.1 seconds a letter, a single frame of 0.35 brings three letters, with the tags not
    // counted. The leftover 0.05 is kept: 0.35 and 0.16 make 0.51, enough for all five, whereas
    // 0.16 alone would add only one.
    Step(1, 0.35f);
    EXPECT_EQ(bubble->Object().GetComponent<Text>()->MaxVisibleCharacters(), 3);
    Step(1, 0.16f);
    EXPECT_FALSE(bubble->IsPlaying());

    EXPECT_EQ(bubble->PreprocessText("<b>é</b>xy"), "<b><b>é</b></b>xy");
    // One letter is revealed although é takes two bytes in UTF-8, so the count goes by characters.
    // The rest stays in the text with its alpha at zero.
    EXPECT_EQ(bubble->BuildRevealedText(1), "é<alpha=#00>xy</alpha>");
}

TEST_F(NarrativeTest, EachKindOfStepTakesItsTimeAndLeavesItsPortraits) {
    // The seconds are what the step adds to the slide-in before it, and the portraits are written
    // as Seen gives them.
    struct Case {
        std::string_view step;
        float seconds;
        std::string_view portraits;
    };
    // A SlideIn that names nobody still takes its 0.4 seconds but leaves Ann outside. A SlideBoth
    // that names only one side empties the other, hence "- Bob".
    for (const Case& c : {Case{"{SlideOut: {LeftSlideOut: true}}", 0.2f, "(Ann) Bob"},
                          Case{"{SlideOut: {LeftSlideOut: true}}, SlideIn", 0.6f, "(Ann) Bob"},
                          Case{"{SlideBoth: {CharacterLeftVisual: Ann, CharacterRightVisual: Cat}}", 0.5f, "Ann Cat"},
                          Case{"{SlideBoth: {CharacterRightVisual: Bob}}", 0.5f, "- Bob"},
                          Case{"{Rotate: {CharacterLeftVisual: Cat}}", 0.4f, "Cat Bob"},
                          Case{"{Rotate: {CharacterLeftVisual: Cat, Duration: 0.2}}", 0.2f, "Cat Bob"},
                          Case{"{Shake: {ShakeRight: true}}", 0.4f, "Ann Bob"}, Case{"Flash", 0.1f, "Ann Bob"},
                          Case{"{FX: {FXLeft: Cat}}", 0.1f, "Ann Bob"}, Case{"TextDialog", 0.4f, "Ann Bob"}}) {
        SCOPED_TRACE(c.step);
        const double start = Time().Now(TimeBase::Scaled);
        // The closing line marks when the step is over. For SlideBoth, for instance, it is due 0.4
        // + 0.5 = 0.9 seconds after the start.
        Play(fmt::format("{}, {}, {{TextDialog: {{AnimSpeed: 0, Speech: [The end]}}}}", kBothIn, c.step));
        ASSERT_TRUE(RunUntil([this] { return Line().GetText() == "The end" && view->TextView->IsPlaying(); }));
        EXPECT_NEAR(Time().Now(TimeBase::Scaled) - start, 0.4f + c.seconds, 0.07f);

        RunFor(0.5f);
        EXPECT_EQ(Seen(*view->CharacterLeft) + " " + Seen(*view->CharacterRight), c.portraits);
        // The flash step is over after 0.1 seconds, yet its object stays active while the dialog
        // lasts.
        EXPECT_EQ(view->FlashObject->IsActive(), c.step == "Flash");
        Service::Narrative().Hide();
    }
}

TEST_F(NarrativeTest, AnEffectIsGoneWhenItsTimeIsUpEvenIfTheDialogEndedFirst) {
    const int children = view->CharacterRight->GetTransform().ChildCount();
    // The step itself takes only 0.1 seconds, so the dialog is long over when the effect is still
    // found at 0.9. Its removal must therefore not depend on the dialog.
    Play("{FX: {FXRight: Cat, DestroyAfterSeconds: 1}}");
    RunFor(0.9f);
    EXPECT_EQ(view->CharacterRight->GetTransform().ChildCount(), children + 1);
    RunFor(0.2f);
    EXPECT_EQ(view->CharacterRight->GetTransform().ChildCount(), children);
}

TEST_F(NarrativeTest, EveryDialogCallsBackExactlyOnce) {
    // Without a config, or without steps, the callback comes at once, before any frame has run.
    Service::Narrative().Play(nullptr, [this] { ++endings; });
    Play("");
    EXPECT_EQ(endings, 2);

    // The step lets the first Shake begin, and Hide then brings the third ending. The last dialog
    // waits for a tap and so adds none. Two seconds outlast both shakes, so a leftover one would
    // have pushed it on by then.
    Play("Shake, Shake");
    Step();
    Service::Narrative().Hide();
    Play("{TextDialog: {Speech: [Still here]}}");
    RunFor(2.0f);
    EXPECT_EQ(endings, 3) << "the steps of the dialog that was cut short must not drive this one";
}

} // namespace
} // namespace game
