/*
 * Drives small object trees through frames and checks which component hooks run, in what order,
 * and what survives destruction. Add gives an object a Probe whose hooks append "name.hook" to one
 * log and then call onHook, through which a test acts from inside a running hook. TakeCalls reads
 * and empties that log, so an expectation covers the hooks since the last take.
 */
#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Reports each of its hooks.
class Probe : public Component {
public:
    using Report = std::function<void(Probe&, const std::string& hook)>;

    explicit Probe(Report report) : _report(std::move(report)) {}

private:
    void OnCreate() override { _report(*this, "create"); }
    void OnEnable() override { _report(*this, "enable"); }
    void OnFirstRun() override { _report(*this, "first"); }
    void OnFixedStep(float /*fixedDeltaTime*/) override { _report(*this, "fixed"); }
    void OnFrame(float /*deltaTime*/) override { _report(*this, "frame"); }
    void OnDisable() override { _report(*this, "disable"); }
    void OnDestroy() override { _report(*this, "destroy"); }
    void OnApplicationQuit() override { _report(*this, "quit"); }

    Report _report;
};

class SceneTest : public EngineTest {
protected:
    // Quits while _calls and onHook still exist, since the hooks that run on quitting use both
    // through the captured this.
    ~SceneTest() override { Quit(); }

    Ref<GameObject> Add(const std::string& name, Ref<GameObject> parent = {}, bool isActive = true) {
        const Ref<GameObject> object = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        // Set before the Probe is added, so that an inactive object reports nothing, not even
        // create, until it is activated.
        object->SetActive(isActive);
        object->AddComponent<Probe>([this, name](Probe& probe, const std::string& hook) {
            _calls += fmt::format("{}{}.{}", _calls.empty() ? "" : " ", name, hook);
            if (onHook) {
                onHook(probe, name + "." + hook);
            }
        });
        return object;
    }

    std::string TakeCalls() { return std::exchange(_calls, {}); }

    Probe::Report onHook;

private:
    std::string _calls;
};

TEST_F(SceneTest, HooksRunInTheirOrderParentBeforeChild) {
    const auto a = Add("a", {}, false);
    const auto b = Add("b", a);
    Step();
    EXPECT_EQ(TakeCalls(), "");

    a->SetActive(true);
    EXPECT_EQ(TakeCalls(), "a.create b.create a.enable b.enable");
    Step();
    EXPECT_EQ(TakeCalls(), "a.first b.first a.fixed b.fixed a.frame b.frame");

    b->GetComponent<Probe>()->SetEnabled(false);
    Time().SetTimeScale(0.0f);
    // Destroy waits for the end of the step: a still gets its frame, and the reference holds until
    // then. Time scale 0 leaves out fixed, and b, already disabled, gets no second disable.
    a->Destroy();
    EXPECT_TRUE(a);
    Step();
    EXPECT_EQ(TakeCalls(), "b.disable a.frame a.disable a.destroy b.destroy");
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Name(), DeadReference);

    Add("c");
    Add("asleep", {}, false);
    Quit();
    // The object named asleep was never activated, so it has no create and thus no quit or destroy
    // either.
    EXPECT_EQ(TakeCalls(), "c.create c.enable c.quit c.disable c.destroy");
}

TEST_F(SceneTest, AnyHookMayDestroyItsOwnTree) {
    for (const std::string who : {"a.", "b."}) {
        for (const char* hook : {"create", "enable", "first", "fixed", "frame", "disable", "destroy"}) {
            SCOPED_TRACE(who + hook);
            const auto a = Add("a", {}, false);
            const auto b = Add("b", a);
            const auto c = Add("c", a);
            onHook = [&](Probe& probe, const std::string& call) {
                // For "b." the child's hook destroys its parent, and itself with it. Testing a
                // keeps the call from going through a dead reference.
                if (call == who + hook && a) {
                    a->DestroyImmediately();
                    EXPECT_EQ(probe.Object().Name() + ".", who);
                }
            };
            a->SetActive(true);
            Step(2);
            // Only the disable and destroy cases still find the tree standing here, as two plain
            // steps do not set those hooks off.
            if (b) {
                b->Destroy();
                a->Destroy();
                Step();
            }
            // The hook refers to locals of this pass, so it must go before they do.
            onHook = {};
            EXPECT_FALSE(a || b || c);
            EXPECT_EQ(TheWorld().ObjectCount(), 0);

            const std::string calls = TakeCalls();
            for (const std::string name : {"a.", "b.", "c."}) {
                const auto ran = [&](const char* what) { return calls.find(name + what) != std::string::npos; };
                EXPECT_EQ(ran("create"), ran("destroy")) << calls;
                EXPECT_EQ(ran("enable"), ran("disable")) << calls;
                // The two searches agree when destroy was logged once, or not at all (both npos).
                EXPECT_EQ(calls.find(name + "destroy"), calls.rfind(name + "destroy")) << calls;
            }
        }
    }
}

TEST_F(SceneTest, ADestructionHookMayRescueAChildOrAddOne) {
    const auto a = Add("a");
    const auto rescued = Add("rescued", a);
    Ref<GameObject> late;
    onHook = [&](Probe& /*probe*/, const std::string& call) {
        if (call == "a.destroy") {
            // The destroy hook of a runs before its children are taken down, so rescued leaves in
            // time, and late, joined at this point, is destroyed with a.
            rescued->GetTransform().SetParent({});
            late->GetTransform().SetParent(a->GetTransform());
        }
    };
    late = Add("late");
    a->DestroyImmediately();
    onHook = {};
    EXPECT_TRUE(rescued->IsActiveInHierarchy());
    EXPECT_FALSE(late);
    EXPECT_THAT(TakeCalls(), HasSubstr("late.disable late.destroy"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyTheHookThatThrewIt) {
    Add("a");
    Add("b");
    onHook = [](Probe& /*probe*/, const std::string& call) {
        if (call == "a.frame") {
            Ref<GameObject>()->Name();
        }
    };
    Step();
    EXPECT_THAT(TakeCalls(), HasSubstr("a.frame b.frame"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Unhandled exception in Probe::OnFrame of 'a': A Ref<GameObject> was used while empty"));
}

TEST_F(SceneTest, ALongFrameIsCappedInScaledTimeOnly) {
    const auto a = Add("a");
    // Delta time is capped at 0.1 s, so the delay of 0.15 s outlasts the first 3 s frame and ends
    // in the second, at 0.2 s. Counted in real time it would end in the first.
    a->Destroy(0.15f);
    TakeCalls();
    Step(1, 3.0f);
    EXPECT_EQ(TakeCalls(), "a.first a.fixed a.fixed a.fixed a.fixed a.fixed a.frame");
    EXPECT_EQ(Time().DeltaTime(), 0.1f);
    EXPECT_EQ(Time().UnscaledDeltaTime(), 3.0f);
    EXPECT_TRUE(a);
    Step(1, 3.0f);
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementUnlessToldOtherwise) {
    Transform& parent = Add("parent")->GetTransform();
    Transform& child = Add("child")->GetTransform();
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    parent.SetEulerAngles({0.0f, 90.0f, 0.0f});
    parent.SetLocalScale(2.0f);
    child.SetPosition({14.0f, 0.0f, 0.0f});

    child.SetParent(parent);
    // The child stands 4 along x from the parent; scale 2 halves that to 2, and the parent's
    // quarter turn about y makes world x its local z.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0.0f, 0.0f, 2.0f)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kForward), 1e-5f);
    EXPECT_EQ(child.WorldScale(), Vec3(1.0f));

    parent.SetLocalScale(0.0f);
    EXPECT_EQ(child.Position(), parent.Position());
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);

    // The local (0, 0, 2) is kept and now read as a world position; keeping the world placement
    // would have left the child at (10, 0, 0).
    child.SetParent({}, Keep::LocalPlacement);
    EXPECT_LT(glm::distance(child.Position(), Vec3(0.0f, 0.0f, 2.0f)), 1e-5f);
}

} // namespace
} // namespace engine
