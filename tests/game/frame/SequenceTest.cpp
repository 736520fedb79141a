/*
 * Runs sequences whose elements leave marks in a string, and checks when steps start, wait or
 * break off. AppendElement opens a new step and JoinElement adds to the current one, whose
 * elements run side by side. The Finished event adds a '.', so a missing dot shows a run that did
 * not finish.
 */
#include "engine/core/Clock.h"
#include "game/frame/sequence/Elements.h"
#include "game/frame/sequence/SequenceService.h"
#include "support/GameTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace game {
namespace {

// Makes the two building methods public, so that a test can put a sequence together from outside.
class Script final : public GameSequence {
public:
    using GameSequence::AppendElement;
    using GameSequence::JoinElement;
};

class Breather final : public GameSequence {
public:
    Breather() { AppendElement(FramesDelayElement(3)); }
};

class SequenceTest : public GameTest {
protected:
    SequenceTest() {
        StartServices();
        script->Finished.Add([this] { notes += '.'; });
    }

    ActionElement<char> Note(char mark) {
        return ActionElement([this](char value) { notes += value; }, mark);
    }

    std::shared_ptr<Script> script = std::make_shared<Script>();
    std::string notes;
};

TEST_F(SequenceTest, StepsRunInsideTheCallUpToTheFirstWaitAndAStepWaitsForAllItsElements) {
    // Joining works on an empty sequence too, where it makes the first step.
    script->JoinElement(Note('a'));
    script->AppendElement(StartSequenceElement<Breather>());
    script->JoinElement(SecondsDelayElement(0.25f));
    script->JoinElement(Note('b'));
    script->AppendElement(Note('c'));
    // The test gives up its own reference here, so the run has to keep the sequence alive.
    Service::Sequence().StartSequence(std::exchange(script, nullptr));
    EXPECT_EQ(notes, "ab");

    Time().SetTimeScale(0.0f);
    // Sixty frames at scale 0 are more than the Breather's three, but they do not advance the
    // delay in seconds, so the step stays open.
    Step(60);
    Time().SetTimeScale(1.0f);
    // The delay of 0.25 s ends on the fifteenth frame, which fits frames of 1/60 s. Fourteen are
    // not enough.
    Step(14);
    EXPECT_EQ(notes, "ab");
    Step();
    EXPECT_EQ(notes, "abc.");
}

TEST_F(SequenceTest, AnErrorEndsTheRunUnfinishedEvenWhileANeighbourWaits) {
    script->AppendElement(SecondsDelayElement(1.0f));
    script->JoinElement(ActionElement([] { throw std::runtime_error("Oops"); }));
    script->JoinElement(Note('a'));
    script->AppendElement(Note('b'));
    std::exchange(script, nullptr)->Run();
    RunFor(2.0f);
    // The 'a' joined behind the failing element does not run, nor does the next step, and Finished
    // is not raised.
    EXPECT_EQ(notes, "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Oops")));
}

TEST_F(SequenceTest, CancellingInterruptsAnElementThatObservesTheToken) {
    script->AppendElement(StartSequenceElement<Breather>());
    script->AppendElement(Note('a'));
    script->Run();
    script->Cancel();
    // Ten frames outlast the Breather's three, so 'a' would have shown up had the run gone on.
    Step(10);
    EXPECT_EQ(notes, "");
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains("GameSequence was interrupted."));
}

TEST_F(SequenceTest, CancellingBehindAnElementThatIgnoresTheTokenFinishesEarly) {
    const CompletionSource<> done;
    script->AppendElement(ActionElement([done] { return done.GetTask(); }));
    script->AppendElement(Note('a'));
    script->Run();
    script->Cancel();
    // The element waits for this source alone, so Cancel cannot end it. Once it completes, the run
    // skips 'a' but still raises Finished, all inside this call, as no Step follows.
    done.TrySetResult();
    EXPECT_EQ(notes, ".");
}

} // namespace
} // namespace game
