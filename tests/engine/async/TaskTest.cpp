/*
 * Drives coroutine tasks through a frame loop that the tests step by hand. The small routines
 * await a task handed in from outside, so a test decides through a completion source or a frame
 * wait when they go on, and then reads the value or the exception from Result(). Frame counts,
 * time scales, cancellation and the death of a component are each set against the moment a task
 * must end. Tasks nobody keeps are passed to Forget(), and their failures are looked for in the
 * error log.
 */
#include "engine/async/Waits.h"
#include "engine/async/Worker.h"
#include "engine/core/ScopeExit.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Task<int> Double(Task<int> input) {
    const int value = co_await input;
    co_return 2 * value;
}

Task<> FailAfter(Task<> wait) {
    co_await wait;
    throw std::runtime_error("boom");
}

struct Sentry : Component {
    Task<> Watch(Task<> first) {
        // Runs when the routine's frame is torn down, even if it is abandoned at a co_await. It
        // reads the component's own fields, so the frame has to go while the component still
        // exists.
        const ScopeExit unwound([this] { journal->push_back(name + " unwound"); });
        co_await first;
        journal->push_back(name + " resumed");
        if (diesOnResume) {
            Object().DestroyImmediately();
        }
        // The tests give each sentry a name that is not empty, so this wait ends only by
        // cancellation.
        co_await WaitUntil([this] { return name.empty(); });
    }

    std::vector<std::string>* journal = nullptr;
    std::string name;
    bool diesOnResume = false;
};

using TaskTest = EngineTest;

TEST_F(TaskTest, RoutinesRunAsFarAsTheyCanWithoutAFrame) {
    const CompletionSource<int> source;
    const Task<int> first = Double(Double(source.GetTask()));
    const Task<int> second = Double(source.GetTask());
    EXPECT_FALSE(first.IsFinished());
    // Setting the result resumes the waiting routines inside this call: 3 becomes 6 and then 12 in
    // the nested pair, with no Step() in between.
    EXPECT_TRUE(source.TrySetResult(3));
    EXPECT_FALSE(source.TrySetResult(4));
    EXPECT_EQ(first.Result(), 12);
    EXPECT_EQ(second.Result(), 6);
    EXPECT_EQ(Double(first).Result(), 24);
}

TEST_F(TaskTest, EachWaitEndsOnItsFrame) {
    // The waits are made before the time scale is halved, so a delay has to follow the scale of
    // the frames it passes through. A frame lasts 1/60 s: 0.25 s unscaled is 15 frames, and 250 ms
    // scaled by 0.5 is 30. A delay of zero still takes one frame.
    const std::vector<std::pair<Task<>, int>> waits = {
        {Yield(), 1},
        {Yield(Timing::Late), 1},
        {DelayFrames(3), 3},
        {Delay(0.0f), 1},
        {Delay(std::chrono::milliseconds(250)), 30},
        {Delay(0.25f, TimeBase::Unscaled), 15},
        {WaitUntil([] { return Time().FrameCount() == 7; }), 7},
    };
    Time().SetTimeScale(0.5f);
    for (int frame = 0; frame <= 30; ++frame, Step()) {
        for (const auto& [wait, due] : waits) {
            EXPECT_EQ(wait.IsFinished(), frame >= due) << "the wait due at " << due << " in frame " << frame;
        }
    }
    EXPECT_THROW(std::ignore = Delay(-1.0f), std::invalid_argument);
}

TEST_F(TaskTest, AllFailsWithTheFirstFailureAndAnyEndsWithTheFirstToEnd) {
    const Task<> all = WhenAll(DelayFrames(1), DelayFrames(3));
    // Fails in frame 2, although its other wait would last until frame 9.
    const Task<> failing = WhenAll(DelayFrames(9), FailAfter(DelayFrames(2)));
    // The result is the index of the wait that ended first, here 1 for the shorter one.
    const Task<int> any = WhenAny(DelayFrames(9), DelayFrames(2));
    EXPECT_TRUE(WhenAll(std::vector<Task<>>()).HasSucceeded());
    Step(2);
    EXPECT_FALSE(all.IsFinished());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_EQ(any.Result(), 1);
    Step();
    EXPECT_TRUE(all.HasSucceeded());
}

TEST_F(TaskTest, ATimeOutCancelsInRealTimeAndOnlyTrueErrorsAreLogged) {
    Time().SetTimeScale(0.0f);
    CancellationSource source;
    // Scaled time stands still in this test, so the delay of one second cannot end by itself and
    // the time-out must count real time. The two runs, to 0.45 s and 0.55 s, bracket it.
    source.CancelAfter(0.5f);
    const Task<> wait = Delay(1.0f, TimeBase::Scaled, source.Token());
    // The cancellation is thrown out of the co_await, so this routine does not get to its own
    // throw and leaves nothing in the log.
    FailAfter(wait).Forget();
    WhenAll(FailAfter(Yield())).Forget();
    RunFor(0.45f);
    EXPECT_FALSE(wait.IsFinished());
    RunFor(0.1f);
    EXPECT_THROW(wait.Result(), OperationCanceled);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(TaskTest, ARoutineDiesWithItsComponent) {
    std::vector<std::string> journal;
    const CompletionSource<> signal;
    const auto post = [&](const std::string& name) {
        const auto sentry = GameObject::Create(name)->AddComponent<Sentry>();
        sentry->journal = &journal;
        sentry->name = name;
        return sentry;
    };
    const auto victim = post("victim");
    const auto suicide = post("suicide");
    const auto poller = post("poller");
    suicide->diesOnResume = true;
    const std::vector tasks = {victim->Watch(signal.GetTask()), suicide->Watch(signal.GetTask()),
                               poller->Watch(CompletedTask())};
    // Its source is a temporary that is gone after this line, yet the routine stays suspended
    // until Quit() unwinds it.
    post("survivor")->Watch(CompletionSource<>().GetTask()).Forget();

    victim->Object().DestroyImmediately();
    // The victim is already dead and must not resume. The other waiter resumes, destroys its own
    // object while it is still running, and must unwind without harm to the journal's order.
    signal.TrySetResult();
    poller->Object().Destroy();
    Step(2);
    for (const Task<>& task : tasks) {
        EXPECT_THROW(task.Result(), OperationCanceled);
    }
    // Has to come before the journal is compared, since the survivor writes its entry during the
    // shutdown.
    Quit();
    EXPECT_THAT(journal, ElementsAre("poller resumed", "victim unwound", "suicide resumed", "suicide unwound",
                                     "poller unwound", "survivor unwound"));
}

TEST_F(TaskTest, AWorkerHandsOverItsResultOrItsErrorAndCannotReachTheEngine) {
    const auto result = RunOnWorker([] { return std::this_thread::get_id(); });
    const auto trespass = RunOnWorker([] { return Time().Now(); });
    // Worker threads do not advance with the frames, so this waits in real time.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return result.IsFinished() && trespass.IsFinished(); }));
    EXPECT_NE(result.Result(), std::this_thread::get_id());
    // The exception thrown on the worker is kept in the task and comes out here, on the test's
    // thread.
    EXPECT_THROW(trespass.Result(), std::logic_error);
}

} // namespace
} // namespace engine
