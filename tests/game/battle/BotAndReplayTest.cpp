/*
 * Covers the bot's queue of decisions, the recorder that samples transforms, and the runners that
 * play such samples back. The bot's order of work is read from a string into which each decision
 * writes when it begins and when it ends.
 */
#include "engine/async/Waits.h"
#include "game/battle/ai/BotBrain.h"
#include "game/battle/recorders/ReplayRunners.h"
#include "game/battle/recorders/TransformRecorderService.h"
#include "game/flow/GameFlowService.h"
#include "support/GameTest.h"

using namespace engine;
using testing::SizeIs;

namespace game {
namespace {

/// Notes its letter, thinks for a second, and notes it in upper case.
class Ponder final : public Decision {
public:
    // Keeps a reference to the notes, so the string must outlive the decision.
    Ponder(std::string& notes, char letter) : _notes(notes), _letter(letter) {}

    Task<> Execute(BotBrain& /*botBrain*/, CancellationToken token) override {
        _notes += _letter;
        const Task<> thinking = Delay(1.0f, TimeBase::Scaled, token);
        co_await thinking;
        _notes += static_cast<char>(std::toupper(_letter));
    }

private:
    std::string& _notes;
    char _letter;
};

using BotAndReplayTest = GameTest;

TEST_F(BotAndReplayTest, ABotActsOnOneDecisionAtATimeAndOnlyInPlay) {
    StartServices();
    // Declared before the brain, so it is destroyed after the brain and the decisions that write
    // to it.
    std::string notes;
    BotBrain brain(nullptr);
    const auto decide = [&](std::string_view letters) {
        for (const char letter : letters) {
            brain.Decisions().AppendDecision(std::make_shared<Ponder>(notes, letter));
        }
    };

    // Outside of play the decisions wait in the queue, and nothing is noted even after three
    // seconds.
    decide("abc");
    RunFor(3.0f);
    EXPECT_EQ(notes, "");

    Service::GameFlow().SetState(GameState::Gameplay);
    // The first decision runs from 0 to 1 s, and the second has begun but not ended at 1.5 s.
    RunFor(1.5f);
    EXPECT_EQ(notes, "aAb");

    // Stopping drops the running b and the waiting c, so B, c and C never appear. What is added
    // while the brain is stopped is kept and runs after Resume.
    brain.Stop();
    decide("de");
    brain.Resume();
    RunFor(3.0f);
    EXPECT_EQ(notes, "aAbdDeE");
}

TEST_F(BotAndReplayTest, TheRecorderSamplesOnlyWhileItRecords) {
    TransformRecorderService recorder;
    const Ref<Transform> cart = Spawn<Transform>("transform: {position: [1, 2, 3]}");
    recorder.RegisterTransform(cart, "Cart");
    // The same transform is refused a second time, even under another name.
    EXPECT_THROW(recorder.RegisterTransform(cart, "Wagon"), std::invalid_argument);
    // This update comes before recording starts and must leave no frame, so only the later one is
    // counted.
    recorder.OnUpdate();
    recorder.StartRecording();
    recorder.OnUpdate();
    ASSERT_THAT(recorder.RecordedFrames(cart), SizeIs(1));
    EXPECT_EQ(recorder.RecordedFrames(cart)[0].Position, Vec3(1, 2, 3));

    // The transform is destroyed while still registered. Neither the update nor the removal may
    // fail on the dead reference, and asking for its frames then gives an empty list.
    cart->Object().DestroyImmediately();
    recorder.OnUpdate();
    recorder.UnregisterTransform(cart);
    EXPECT_THAT(recorder.RecordedFrames(cart), SizeIs(0));
}

TEST_F(BotAndReplayTest, ARunnerTrailsItsReplayAndThenLeavesItsObject) {
    // Both frames hold the same position, so the target stays at 8 while the object catches up
    // from 0.
    WriteContent("Hop.yaml", "{type: ReplayConfig, TransformFrames: [{Position: [8, 0, 0]}, {Position: [8, 0, 0]}]}");
    for (const std::string components : {"TransformReplayRunner: ", "RigidBody: , RigidbodyReplayRunner: "}) {
        SCOPED_TRACE(components);
        const auto runner = Spawn<BaseReplayRunner>("components: {" + components + "}");
        // Taken before the run, because the runner's own reference is empty once the replay is
        // over.
        const Ref<GameObject> object = runner->Object();
        int completions = 0;
        runner->Run(Assets().Load<ReplayConfig>("Hop"), [&] { ++completions; });
        Step(2, 0.05f);
        // The object is at 6 after two steps, as if each step closed half of the gap: 0, 4, 6.
        EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 6.0f);
        EXPECT_EQ(completions, 0);
        Step(3);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(runner);
        EXPECT_FALSE(object->GetComponent<BaseReplayRunner>());
    }
}

} // namespace
} // namespace game
