/*
 * Sets a crowd of brawlers loose to show that a run depends on its seed alone and that a restarted
 * engine keeps nothing of the one before. A contact triggers Attack, whose Hit event calls Strike,
 * which kills or rescales the foe and so changes later contacts and random draws. Brawl reboots
 * with a seed, plays 120 frames and returns the matrices, which are compared exactly, so a single
 * draw out of order shows.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Wanders, swings at whoever it bumps into, and sometimes kills: every system feeds the next one's draws.
class Brawler final : public Component, public ContactListener {
public:
    static void Describe(Fields<Brawler>& fields) {
        fields.Add("animator", &Brawler::animator);
        fields.Add("agent", &Brawler::agent);
        fields.AddOperation("Strike", &Brawler::Strike);
    }

    // Braces evaluate from left to right, so x is drawn before z on every compiler; as plain
    // function arguments the two draws could swap and change the run.
    static Vec3 Somewhere() { return {Random().Range(-4.0f, 4.0f), 0.0f, Random().Range(-4.0f, 4.0f)}; }

private:
    // Wander loops without end, so nothing awaits it.
    void OnFirstRun() override { Wander().Forget(); }

    Task<> Wander() {
        for (;;) {
            agent->SetDestination(Somewhere());
            co_await Delay(Random().Range(0.3f, 1.0f));
        }
    }

    void OnContactBegin(Collider& other) override {
        if (const auto foe = other.Object().GetComponent<Brawler>()) {
            _foe = foe;
            animator->SetTrigger("Attack");
        }
    }

    // The foe may have been destroyed between the contact and the Hit event, 0.1 seconds into
    // Attack; then nothing happens and no number is drawn. Otherwise one strike in ten kills, and
    // the others draw a second number for the new scale.
    void Strike() {
        if (_foe && Random().Value() < 0.1f) {
            _foe->Object().DestroyImmediately();
        } else if (_foe) {
            TweenScale(_foe->GetTransform(), Random().Range(0.5f, 1.5f), 0.3f);
        }
    }

    Ref<Animator> animator;
    Ref<NavigationAgent> agent;

    Ref<Brawler> _foe;
};

class WholeEngineTest : public EngineTest {
protected:
    WholeEngineTest() {
        WriteContent("Fighter.yaml", R"(
type: AnimatorController
triggers: [Attack]
states:
  Idle: {loop: true, stagger: true, tracks: {Arm.y: [0, 1]}}
  Attack: {length: 0.3, next: Idle, tracks: {Arm.x: [0, 1]}, events: {0.1: Hit}}
transitions: [{to: Attack, when: Attack}]
)");
    }

    /// Where every object is after a few seconds of uneven frames.
    std::vector<Mat4> Brawl(std::uint64_t seed) {
        // The seed has to be set before the reboot that uses it, and Brawler registered after it,
        // because a new engine starts without the types added to the last.
        options.seed = seed;
        Reboot();
        Types().AddComponents<Brawler>();
        Spawn<NavigationSurface>("components: {NavigationSurface: {}, BoxCollider: {size: [12, 1, 12]}}")->Build();
        const Template<> brawler = MakeTemplate(R"(
components:
  Brawler: {animator: ., agent: .}
  Animator: {controller: Fighter, events: {Hit: Brawler.Strike}}
  NavigationAgent:
  SphereCollider: {radius: 0.5}
children: {Arm: }
)");
        for (int i = 0; i < kBrawlers; ++i) {
            Instantiate(brawler, Brawler::Somewhere(), kNoRotation);
        }
        // Frames 0, 7, 14 and so on up to 119 take 0.09 seconds: 18 long frames out of 120.
        for (int frame = 0; frame < 120; ++frame) {
            Step(1, frame % 7 == 0 ? 0.09f : kFrame);
        }
        std::vector<Mat4> placements;
        // This takes in the arms and the surface as well, and the order of the objects must match
        // between runs too.
        for (const Ref<Transform>& transform : TheWorld().FindAll<Transform>()) {
            placements.push_back(transform->LocalToWorld());
        }
        return placements;
    }

    static constexpr int kBrawlers = 30;
};

TEST_F(WholeEngineTest, TheSameSeedGivesTheSameRunWhateverRanBefore) {
    const std::vector<Mat4> first = Brawl(7);
    // Fewer than thirty left proves that strikes landed and killed; more than one, that the fight
    // was still going on.
    EXPECT_THAT(TheWorld().FindAll<Brawler>().size(), testing::AllOf(testing::Gt(1u), testing::Lt(kBrawlers)));
    EXPECT_TRUE(Brawl(8) != first);
    EXPECT_TRUE(Brawl(7) == first);
}

TEST_F(WholeEngineTest, AnEngineInheritsNothingFromTheOneBefore) {
    Brawl(7);
    const Ref<Brawler> survivor = TheWorld().FindAll<Brawler>().front();
    // A persistent object and a stopped clock are the traces that the next engine must not show.
    survivor->Object().KeepAcrossScenes();
    Time().SetTimeScale(0.0f);

    Quit();
    // The Ref outlives the engine that held its object, and must read as empty instead of
    // dangling.
    EXPECT_FALSE(survivor);
    EXPECT_THROW(Time(), std::logic_error);

    Reboot();
    EXPECT_EQ(TheWorld().ObjectCount(), 0);
    EXPECT_EQ(Time().FrameCount(), 0);
    EXPECT_EQ(Time().TimeScale(), 1.0f);
    EXPECT_EQ(Types().Find<Component>("Brawler"), nullptr);

    // The same objects again take the same slots of the handle table.
    Brawl(7);
    // A Ref that went by its slot alone would now find a new brawler there.
    EXPECT_FALSE(survivor);
}

} // namespace
} // namespace engine
