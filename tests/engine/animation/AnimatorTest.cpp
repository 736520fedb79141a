/*
 * Tests the Animator on a small rig whose controllers are written as YAML by each test. SpawnRig
 * writes the controller, spawns the rig and sets animator, striker and arm, which the tests then
 * drive with parameters and frames of chosen length. Poses are read from the Arm, and events
 * arrive at Striker, whose onStrike callback lets a test look or interfere while the event is
 * being raised. A second SpawnRig overwrites the three members, so a test that needs both rigs
 * keeps its own Ref to the first.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Striker final : Component {
    static void Describe(Fields<Striker>& fields) { fields.AddOperation("Strike", &Striker::Strike); }

    void Strike() {
        ++strikes;
        // The strike is already counted when the callback runs, so it counts even if the callback
        // throws.
        onStrike();
    }

    int strikes = 0;
    // The default does nothing, because calling an empty std::function would throw.
    std::function<void()> onStrike = [] {};
};

// Idle gives no length and so lasts one second. Attack sets in without a fade, and its pace
// follows the Speed parameter: Hit comes at 0.2 of 0.4 seconds, when Arm.x is half way to 4. The
// transition to Attack has no from and is open in any state.
constexpr std::string_view kFighter = R"(
flags: [Walk]
triggers: [Attack]
floats: {Speed: 1}
states:
  Idle:
  Walk: {loop: true, ease: Linear, blend: 0.2, tracks: {Arm.y: 1}}
  Attack: {length: 0.4, blend: 0, ease: Linear, speed: Speed, next: Idle, tracks: {Arm.x: [0, 4]}, events: {0.2: Hit}}
transitions:
  - {to: Attack, when: Attack}
  - {from: Idle, to: Walk, when: Walk and Speed > 0}
  - {from: [Walk], to: Idle, when: not Walk}
)";

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { Types().AddComponents<Striker>(); }

    // The counter gives each controller a path of its own, so one test can write several. The path
    // is returned without its extension, as the rigs refer to it.
    std::string WriteController(std::string_view yaml) {
        std::string path = fmt::format("Controller{}", ++_controllers);
        WriteContent(path + ".yaml", fmt::format("type: AnimatorController\n{}", yaml));
        return path;
    }

    // The Arm rests at x 10, turned by 30 degrees and scaled by 2, so a track that replaced the
    // rest pose instead of building on it would show.
    std::string RigText(std::string_view controller, std::string_view fields = "") {
        return fmt::format(R"(
components:
  Striker:
  Animator: {{controller: {}, {}}}
children:
  Body:
    children:
      Arm: {{transform: {{position: [10, 0, 0], rotation: [0, 0, 30], scale: 2}}, components: {{SpriteRenderer: }}}}
)",
                           WriteController(controller), fields);
    }

    void SpawnRig(std::string_view controller, std::string_view fields = "") {
        animator = Spawn<Animator>(RigText(controller, fields));
        striker = animator->Object().GetComponent<Striker>();
        arm = animator->GetTransform().Find("Body/Arm");
    }

    void SpawnFighter() { SpawnRig(kFighter, "events: {Hit: Striker.Strike}"); }

    Ref<Animator> animator;
    Ref<Striker> striker;
    Ref<Transform> arm;

private:
    int _controllers = 0;
};

TEST_F(AnimatorTest, KeysAreSpreadEasedAndLooped) {
    struct Case {
        std::string_view state;
        float seconds, x;
    };
    // Three keys lie at 0, 0.5 and 1 second, so at 0.75 x is half way from 2 to 6, which is 4, and
    // at 3 seconds the last key holds. A loop leads back to its first key: [0, 2] peaks at half a
    // lap, and 1.75 seconds is 0.75 into the second lap, on the way down at 1. A single key at 0.5
    // is reached from the rest pose, so 0.25 gives 2. InQuad at half time gives a quarter of 4,
    // and speed 0.5 turns one second into half a lap.
    for (const Case c : {
             Case{"tracks: {Arm.x: 3}", 0.5f, 3.0f},
             Case{"tracks: {Arm.x: [0, 2, 6]}", 0.75f, 4.0f},
             Case{"tracks: {Arm.x: [0, 2, 6]}", 3.0f, 6.0f},
             Case{"tracks: {Arm.x: [0, 2]}, loop: true", 1.75f, 1.0f},
             Case{"tracks: {Arm.x: {0.5: 4}}", 0.25f, 2.0f},
             Case{"tracks: {Arm.x: {1 InQuad: 4}}", 0.5f, 1.0f},
             Case{"tracks: {Body/Arm.position: [0, [4, 1]], Arm.y: 7}, speed: 0.5", 1.0f, 2.0f},
         }) {
        SCOPED_TRACE(c.state);
        SpawnRig(fmt::format("states: {{Only: {{ease: Linear, {}}}}}", c.state));
        RunFor(c.seconds);
        EXPECT_NEAR(arm->LocalPosition().x, 10.0f + c.x, 1e-3f);
    }
}

TEST_F(AnimatorTest, DrivesTurnsScalesSwitchesSpritesAndProperties) {
    WriteContent("Art/Fist.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    // The rig has no Tail, which is no error only because the controller lists it as optional.
    SpawnRig(R"(
optional: [Tail]
states:
  Only:
    tracks:
      Arm.angle: 15
      Arm.scale: [[2, 3]]
      Arm.color: ["#000", "#F00"]
      Arm.sprite: {0.2: Art/Fist, 0.8: ~}
      Body.active: {0.9: false}
      Tail.x: 1
)");
    const auto renderer = arm->Object().GetComponent<SpriteRenderer>();
    RunFor(0.5f);
    // Angles add to the rest pose, 30 + 15, while scales multiply it: 2 by 2 and 2 by 3, with z
    // left at 2.
    EXPECT_NEAR(arm->LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(arm->LocalScale(), Vec3(4.0f, 6.0f, 2.0f));
    EXPECT_NEAR(renderer->GetColor().r, 0.5f, 1e-3f);
    EXPECT_NE(renderer->GetSprite(), nullptr);
    EXPECT_TRUE(arm->Object().IsActiveInHierarchy());
    // At one second the sprite was cleared at 0.8 and Body switched off at 0.9; the Arm is
    // inactive through its parent.
    RunFor(0.5f);
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    EXPECT_FALSE(arm->Object().IsActiveInHierarchy());
}

TEST_F(AnimatorTest, BlendsBetweenStatesAndComesBackFromAPoolAsNew) {
    SpawnFighter();
    animator->SetBool("Walk", true);
    RunFor(0.1f);
    // After half of Walk's blend of 0.2 seconds, y is half way to 1.
    EXPECT_NEAR(arm->LocalPosition().y, 0.5f, 1e-3f);
    animator->SetTrigger("Attack");
    Step();
    EXPECT_EQ(animator->StateName(), "Attack");
    RunFor(0.5f);
    // Attack ends in Idle after 0.4 seconds, and since the Walk flag is still set, Idle leads
    // straight on to Walk.
    EXPECT_EQ(animator->StateName(), "Walk");

    // Switching the object off and on must drop both the waiting trigger and the Walk flag,
    // otherwise the next step would leave Idle.
    animator->SetTrigger("Attack");
    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    Step();
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(arm->LocalPosition(), Vec3(10.0f, 0.0f, 0.0f));
    // Walk is a flag, and a flag cannot be set as a trigger.
    EXPECT_THROW(animator->SetTrigger("Walk"), std::invalid_argument);
}

TEST_F(AnimatorTest, ItSettlesInALoopOrAtTheEndOfItsLastStateOnceTheFadeIsOverAndNoTransitionIsOpen) {
    SpawnFighter();
    EXPECT_FALSE(animator->IsSettled()) << "playing";
    RunFor(1.1f);
    EXPECT_TRUE(animator->IsSettled()) << "holding the last pose";
    animator->SetBool("Walk", true);
    // Setting the flag is enough to unsettle the animator, before any frame has run.
    EXPECT_FALSE(animator->IsSettled()) << "with a transition to take";
    // 0.15 seconds fall short of the 0.2 second blend, and the 0.1 that follow complete it.
    RunFor(0.15f);
    ASSERT_EQ(animator->StateName(), "Walk");
    EXPECT_FALSE(animator->IsSettled()) << "fading into a loop";
    RunFor(0.1f);
    EXPECT_TRUE(animator->IsSettled()) << "looping";

    // Both Attack and the way back to Idle are now open, and the transition listed first is taken.
    // At speed 4 Attack needs only 0.1 seconds, so the single step stops exactly at its end,
    // before Idle takes over.
    animator->SetBool("Walk", false);
    animator->SetTrigger("Attack");
    animator->SetFloat("Speed", 4.0f);
    Step(1, 0.1f);
    ASSERT_EQ(animator->StateName(), "Attack");
    EXPECT_FALSE(animator->IsSettled()) << "at the very end of a state that has a next one";
    Step();
    ASSERT_EQ(animator->StateName(), "Idle");
    EXPECT_FALSE(animator->IsSettled()) << "playing the next one";
    RunFor(1.1f);
    EXPECT_TRUE(animator->IsSettled());
}

TEST_F(AnimatorTest, EveryTriggerGivesOneEventInItsPoseHoweverFastTheyCome) {
    // At speed 1 the next trigger comes after 0.07 seconds, before Hit is due at 0.2; at speed 50
    // the whole Attack lasts 0.008 seconds and fits into one frame. Either way the Arm must stand
    // at 10 + 2 when the event is raised, not where the frame ends.
    for (const float speed : {1.0f, 50.0f}) {
        SpawnFighter();
        striker->onStrike = [&] { EXPECT_NEAR(arm->LocalPosition().x, 12.0f, 1e-3f); };
        animator->SetFloat("Speed", speed);
        for (int i = 0; i < 5; ++i) {
            animator->SetTrigger("Attack");
            Step(1, 0.07f);
        }
        RunFor(1.0f);
        EXPECT_EQ(striker->strikes, 5);
    }
}

TEST_F(AnimatorTest, ALongUnscaledFrameRaisesTheEventsOfEveryLapWhileTheGameIsPaused) {
    const std::string_view drum = "states: {Drum: {length: 0.5, loop: true, events: {0: Hit, 0.25: Hit}}}";
    SpawnRig(drum, "events: {Hit: Striker.Strike}");
    const Ref<Striker> paused = striker;
    SpawnRig(drum, "events: {Hit: Striker.Strike}, unscaled: true");
    Time().SetTimeScale(0.0f);
    // Events fall at 0, 0.25, 0.5 and so on up to 2.0, which makes nine within 2.1 seconds. The
    // other drum runs on game time, which stands still.
    Step(1, 2.1f);
    EXPECT_EQ(striker->strikes, 9);
    EXPECT_EQ(paused->strikes, 0);
}

TEST_F(AnimatorTest, AnEventMayThrowOrDestroyItsAnimatorAndOthers) {
    const std::string_view burst = "states: {Burst: {events: {0.01: Hit, 0.02: Hit, 0.03: Hit}}}";
    SpawnRig(burst, "events: {Hit: Striker.Strike}");
    const Ref<Animator> first = animator;
    int strikes = 0;
    // All three events fall into the first frame of 0.1 seconds. The first throws, which must not
    // hold back the second; that one destroys both rigs, so the third is never raised. The lambda
    // reads animator only when it runs, and by then it is the second rig.
    striker->onStrike = [&] {
        if (++strikes == 1) {
            throw std::runtime_error("missed");
        }
        animator->Object().DestroyImmediately();
        first->Object().DestroyImmediately();
    };
    SpawnRig(burst, "events: {Hit: Striker.Strike}");
    // The second rig is destroyed by the first before its own turn in the frame, so it must not
    // strike at all.
    striker->onStrike = [] { ADD_FAILURE(); };
    Step(3, 0.1f);
    EXPECT_EQ(strikes, 2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("missed")));
}

TEST_F(AnimatorTest, AControllerMayReplaceAStateOfTheOneItExtends) {
    // The flag and the transitions come from the extended controller, so Walk is reached as
    // before, but its pose is now 5 instead of 1.
    SpawnRig(fmt::format("extends: {}\nstates: {{Walk: {{tracks: {{Arm.y: 5}}}}}}", WriteController(kFighter)));
    animator->SetBool("Walk", true);
    RunFor(0.5f);
    EXPECT_EQ(arm->LocalPosition().y, 5.0f);
}

TEST_F(AnimatorTest, TheShorthandSwapsTheControllerOfAnExtendedRigAndKeepsTheRest) {
    WriteContent("Base.yaml", RigText(kFighter, "speed: 3"));
    // A bare path in place of the Animator's map sets only the controller; the speed of 3 comes
    // from Base.
    animator = Spawn<Animator>(
        fmt::format("extends: Base\ncomponents: {{Animator: {}}}", WriteController("states: {Asleep: }")));
    EXPECT_EQ(animator->StateName(), "Asleep");
    EXPECT_EQ(animator->Speed(), 3.0f);
}

TEST_F(AnimatorTest, MistakesAreNamedWhenTheRigIsLoaded) {
    for (const auto& [controller, complaint] : {
             std::pair{"flags: [Walk]", "has no states"},
             {"states: {A: {tracks: {Leg.x: 1}}}", "no part 'Leg'"},
             {"states: {A: {tracks: {Arm.colour: 1}}}", "no property 'colour'"},
             {"states: {A: {tracks: {Arm.x: {2: 1}}}}", ".yaml:2: AnimatorController.states: expected a time"},
             {"states: {A: {tracks: {Arm.x: {0.5: 1, 0.2: 1}}}}", "must rise"},
             {"states: {A: {tracks: {Arm.x: {0.5 Wobbly: 1}}}}", "found 'Wobbly'"},
             {"states: {A: {next: B}}", "the name of a state"},
             {"states: {A: }\ntransitions: [{to: A, when: Jump}]", "no parameter 'Jump'"},
         }) {
        EXPECT_THAT(TemplateError(RigText(controller)), HasSubstr(complaint));
    }
    EXPECT_THAT(TemplateError(RigText(kFighter, "events: {Hot: Striker.Strike}")), HasSubstr("no event 'Hot'"));
}

} // namespace
} // namespace engine
