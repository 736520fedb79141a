/*
 * Checks which listeners an event calls, above all when the list changes or the event itself goes
 * away in the middle of a raise. The listeners append the values they receive to a string, so one
 * comparison shows both how often and in what order they were called.
 */
#include "engine/core/Event.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Ear : Tracked {
    void Hear(int value) { heard += std::to_string(value); }
    void Echo(int value) { heard += std::string(2, static_cast<char>('0' + value)); }

    std::string heard;
};

using EventTest = EngineTest;

TEST_F(EventTest, AListenerIsRemovedByItsObjectAndMethod) {
    Event<int> event;
    Ear first;
    Ear second;
    event.Add(&first, &Ear::Hear);
    event.Add(&first, &Ear::Hear);
    event.Add(&first, &Ear::Echo);
    event.Add(&second, &Ear::Hear);
    // Takes away one of the two equal entries. What is left gives "1" from Hear and "11" from
    // Echo, hence "111". The next removal matches no entry and changes nothing.
    event.Remove(&first, &Ear::Hear);
    event.Remove(&second, &Ear::Echo);
    event.Raise(1);
    EXPECT_EQ(first.heard, "111");
    EXPECT_EQ(second.heard, "1");
}

TEST_F(EventTest, ChangesDuringARaiseNeverReachTheRemovedTheDeadOrTheNew) {
    Event<int> event;
    Ear removed;
    Ear added;
    Ear steady;
    auto dead = std::make_unique<Ear>();
    event.Add([&](int value) {
        if (value == 1) {
            event.Remove(&removed, &Ear::Hear);
            dead.reset();
            for (int i = 0; i < 3; ++i) {
                event.Add(&added, &Ear::Hear);
            }
            // The nested raise already reaches the three new entries, and the steady ear hears 2
            // before the outer raise gets to it with 1. The outer raise must skip the new entries,
            // hence "222" and "21".
            event.Raise(2);
        }
    });
    event.Add(&removed, &Ear::Hear);
    event.Add(dead.get(), &Ear::Hear);
    event.Add(&steady, &Ear::Hear);
    event.Raise(1);
    EXPECT_EQ(removed.heard, "");
    EXPECT_EQ(added.heard, "222");
    EXPECT_EQ(steady.heard, "21");
}

TEST_F(EventTest, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<int>>();
    Ear late;
    event->Add([&event, text = std::string(100, 'x')](int) {
        event.reset();
        // The closure owns this text, so it must stay alive until the call returns, although the
        // event that held it is gone.
        EXPECT_EQ(text.back(), 'x');
    });
    event->Add(&late, &Ear::Hear);
    event->Raise(1);
    EXPECT_EQ(late.heard, "");
}

} // namespace
} // namespace engine
