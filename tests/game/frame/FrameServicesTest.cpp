/*
 * Drives the timer, time scale and event services frame by frame and checks what they cause.
 * Listeners add marks to one shared string, so a single comparison covers both how often and in
 * which order they ran.
 */
#include "engine/core/Clock.h"
#include "game/frame/events/GlobalEventService.h"
#include "game/frame/time/TimeScaleService.h"
#include "game/frame/time/TimerService.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace game {
namespace {

class FrameServicesTest : public GameTest {
protected:
    FrameServicesTest() { StartServices(); }

    Callback<> Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    std::string notes;
};

TEST_F(FrameServicesTest, TimersRunOnScaledTimeAndCarryWhatIsLeftOver) {
    TimerService& timer = Service::Timer();
    // Kept in a variable because the interval is later removed by handing over the same callback.
    const Callback<> tick = Note('i');
    timer.AddDelayListener(Note('d'), 0.55f, "slow");
    timer.AddDelayListener(Note('0'), 0.0f);
    timer.AddIntervalListener(tick, 0.24f);

    Time().SetTimeScale(0.0f);
    // Two seconds of real time pass at scale 0. The zero delay fires all the same, as it needs no
    // scaled time to go by.
    Step(20, 0.1f);
    EXPECT_EQ(notes, "0");

    Time().SetTimeScale(1.0f);
    timer.PauseTimer("slow");
    // Ten steps make 1.0 s, which holds four intervals of 0.24 s (0.96 s). Starting from zero
    // after each tick would fire on every third step, three times in all. The paused delay of 0.55
    // s would also have fired by now.
    Step(10, 0.1f);
    EXPECT_EQ(notes, "0iiii");

    timer.RemoveIntervalListener(tick);
    timer.UnpauseTimer("slow");
    Step(20, 0.1f);
    EXPECT_EQ(notes, "0iiiid");
}

TEST_F(FrameServicesTest, ADelayThatThrowsFiresOnceAndMayHaveSetTheNext) {
    Service::Timer().AddDelayListener(
        [this] {
            Service::Timer().AddDelayListener(Note('n'), 0.1f);
            throw std::runtime_error("Oops");
        },
        0.1f);
    // One second is ten times the delay, so a listener that stayed registered after throwing would
    // log more than one error.
    RunFor(1.0f);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(notes, "n");
}

TEST_F(FrameServicesTest, TheMostImportantRequestSetsTheTimeScale) {
    using enum TimeScaleService::Priority;
    TimeScaleService& service = Service::TimeScale();
    const auto scale = [this] {
        Step();
        return Time().TimeScale();
    };

    const int first = service.AddRequest(0.5f, Default);
    const int second = service.AddRequest(2.0f, Default);
    // At equal priority the request for 0.5 applies, and 2.0 gets its turn once that one is
    // removed.
    EXPECT_EQ(scale(), 0.5f);

    const int pause = service.AddRequest(0.0f, GamePause);
    EXPECT_EQ(scale(), 0.0f);
    // The fixed step stays above zero even when time stands still.
    EXPECT_EQ(Time().FixedDeltaTime(), 0.002f);

    service.RemoveRequest(pause);
    service.RemoveRequest(first);
    EXPECT_EQ(scale(), 2.0f);

    service.RemoveRequest(second);
    // Read without a Step, because removing the last request puts the scale back to 1 at once.
    EXPECT_EQ(Time().TimeScale(), 1.0f);
    service.AddRequest(2.0f, Default);
    EXPECT_EQ(scale(), 2.0f) << "The scale that was just given up must be applied again";

    service.UpdateRequest(second, 3.0f);
    EXPECT_THAT(TakeErrors(), ElementsAre("Try to update key that doesn't exist"));
}

TEST_F(FrameServicesTest, AGlobalEventReachesTheListenersOfExactlyItsClass) {
    struct Knock : GlobalEvent {};
    struct LoudKnock : Knock {};
    GlobalEventService& bus = Service::GlobalEvent();
    const Callback<const Knock&> hear = [this](const Knock&) { notes += 'k'; };
    bus.AddListener<Knock>(hear);
    bus.AddListener<Knock>(hear);

    bus.Dispatch(Knock());
    bus.Dispatch(LoudKnock());
    bus.RemoveListener<Knock>(hear);
    bus.Dispatch(Knock());
    // Both marks come from the first dispatch, since a callback added twice runs twice. LoudKnock
    // does not reach listeners of its base class, and one removal ends both registrations.
    EXPECT_EQ(notes, "kk");
}

} // namespace
} // namespace game
