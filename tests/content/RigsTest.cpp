/*
 * Plays the shipped rigs: each fighter gets a StrikeCounter wired to its animator's Strike event
 * and is triggered three times, while the castles and deaths only have to run without reporting an
 * error.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct StrikeCounter final : Component {
    static void Describe(Fields<StrikeCounter>& fields) { fields.AddOperation("Count", &StrikeCounter::Count); }

    void Count() { ++strikes; }

    int strikes = 0;
};

class RigsTest : public EngineTest {
protected:
    // The rig text below names StrikeCounter as a component, so the class has to be registered
    // before a rig is spawned.
    RigsTest() { Types().AddComponents<StrikeCounter>(); }
};

TEST_F(RigsTest, EveryFighterStrikesOnceForEachAttack) {
    for (const char* name : {"Wren", "Ember", "Isolde", "Morwen", "Bram", "Tock", "Grub", "Skitter", "Shellback",
                             "Spitter", "Brute", "Bonelet", "MoleKing", "Golem"}) {
        SCOPED_TRACE(name);
        const auto animator = Spawn<Animator>(fmt::format(R"(
extends: Templates/Rigs/{}
components:
  StrikeCounter:
  Animator: {{events: {{Strike: StrikeCounter.Count}}}}
)",
                                                          name));
        // An attack that follows the last one after only 0.1 seconds must still give its own
        // strike, and the final 3 seconds leave time for the last to land.
        for (const float pause : {0.1f, 0.5f, 3.0f}) {
            animator->SetTrigger("Attack");
            RunFor(pause);
        }
        EXPECT_EQ(animator->Object().GetComponent<StrikeCounter>()->strikes, 3);
    }
}

TEST_F(RigsTest, TheCastlesAndDeathsPlayWithoutAnError) {
    for (const char* name : {"BlueCastle", "RedCastle", "BlueCastleFall", "RedCastleFall", "CreepDeath"}) {
        Instantiate(Assets().LoadTemplate(fmt::format("Templates/Rigs/{}", name)));
    }
    // Playing on for two seconds also brings out errors that instantiating alone would not raise.
    RunFor(2.0f);

    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace engine
