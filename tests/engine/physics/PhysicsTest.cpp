/*
 * Checks contacts and queries by moving colliders about and reading what a listener on each object
 * heard. Put builds an object with a Feeler, FixedStep or MoveTo runs the physics, and Take hands
 * over the events since the last look. The order of the events matters as much as their presence,
 * since the tests compare whole lists. Sizes left out of the YAML count as defaults: a sphere or
 * capsule has radius 0.5 and a box has side 1.
 */
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Clock.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes "+Name" when a contact begins and "-Name" when it ends.
struct Feeler : Component, ContactListener {
    void OnContactBegin(Collider& other) override {
        heard.push_back("+" + other.Object().Name());
        // The name is recorded before the hook runs, so a hook that throws or destroys objects
        // does not lose the event.
        if (onBegin) {
            onBegin(other);
        }
    }

    void OnContactEnd(Collider& other) override { heard.push_back("-" + other.Object().Name()); }

    // Empties the list as it returns it, so the next expectation sees only newer events.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<void(Collider&)> onBegin;
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr Layer kUnitLayer{8};

    PhysicsTest() { Types().AddLayer("Unit", kUnitLayer); }

    // The text in more is added at the top level of the object's YAML, beside its components, for
    // a layer or a transform. A transform given there keeps its rotation and scale, but its
    // position is replaced by the argument.
    Ref<Feeler> Put(const std::string& name, std::string_view collider, Vec3 position, std::string_view more = "") {
        const auto object = Spawn(fmt::format("components: {{{}}}\n{}", collider, more));
        object->SetName(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<Feeler>();
    }

    Ref<Feeler> PutCreep(const std::string& name, float z) { return Put(name, "CapsuleCollider: {}", {0, 0, z}); }
    Ref<Feeler> PutShot(float z) { return Put("Shot", "SphereCollider: {radius: 0.1}", {0, 0, z}); }

    // The frame is a hair longer than the fixed interval, so rounding cannot leave it just short
    // of a physics step.
    void FixedStep() { Step(1, Time().FixedDeltaTime() * 1.001f); }

    // The collider jumps in one step, so whatever lies between its old and new place is met only
    // by sweeping.
    void MoveTo(Ref<Feeler> feeler, float z) {
        feeler->GetTransform().SetPosition({0, 0, z});
        FixedStep();
    }
};

TEST_F(PhysicsTest, ShapesTouchWhereTheirTransformsPutThem) {
    struct Case {
        const char* a;
        const char* transform;
        const char* b;
        Vec3 contact; ///< Where the second just touches the first.
    };
    // Each contact distance is the sum of two reaches. The first sphere takes the largest scale
    // without its sign, 1 * 3, and adds 0.5 for the other, giving 3.5. The box turned by 45
    // degrees reaches out with its corner, 1.414 + 0.5 = 1.914. The flat pairs lie 9 apart in
    // depth and still touch, because depth does not count for them.
    for (const Case& c : {
             Case{"SphereCollider: {radius: 1}", "{scale: [1, -3, 1]}", "SphereCollider: {}", {3.5f, 0, 0}},
             Case{"SphereCollider: {center: [0, 0, 2]}", "{rotation: [0, 90, 0]}", "BoxCollider: {}", {3, 0, 0}},
             Case{"CapsuleCollider: {height: 4}", "{scale: 2}", "SphereCollider: {radius: 0}", {0, 4, 0}},
             Case{"CapsuleCollider: {height: 4}", "{}", "CapsuleCollider: {}", {1, 0, 0}},
             Case{"CapsuleCollider: {height: 4}", "{rotation: [0, 0, 90]}", "CapsuleCollider: {}", {2.5f, 0, 0}},
             Case{"BoxCollider: {size: 2}", "{rotation: [0, 45, 0]}", "CapsuleCollider: {}", {1.914f, 0, 0}},
             Case{"BoxCollider: {size: [40, 0, 40]}", "{}", "BoxCollider: {}", {0, 0.5f, 0}},
             Case{"BoxCollider2D: {size: [4, 1]}", "{rotation: [0, 0, 90]}", "BoxCollider2D: {}", {0, 2.5f, 9}},
             Case{"CircleCollider2D: {}", "{scale: 2}", "BoxCollider2D: {}", {1.5f, 0, -9}},
         }) {
        SCOPED_TRACE(fmt::format("{} {} and {}", c.a, c.transform, c.b));
        const auto a = Put("A", c.a, Vec3(0), fmt::format("transform: {}", c.transform));
        const auto b = Put("B", c.b, c.contact * 1.02f);
        // A share of 1.02 puts the second shape 2% beyond the touching point and 0.98 puts it 2%
        // inside, which pins the surface down from both sides.
        const auto moveTo = [&](float share) {
            b->GetTransform().SetPosition(c.contact * share);
            Step(5);
            return a->Take();
        };
        EXPECT_THAT(moveTo(1.02f), IsEmpty());
        EXPECT_THAT(moveTo(0.98f), ElementsAre("+B"));
        // Moving deeper while already touching is no new contact, so nothing is heard.
        EXPECT_THAT(moveTo(0.8f), IsEmpty());
        EXPECT_THAT(moveTo(1.02f), ElementsAre("-B"));
        EXPECT_THAT(b->Take(), ElementsAre("+A", "-A"));
        a->Object().DestroyImmediately();
        b->Object().DestroyImmediately();
    }
}

TEST_F(PhysicsTest, AFastShotMeetsEverythingOnItsWayNearestFirst) {
    PutCreep("Far", 8);
    PutCreep("Near", 2);
    Put("Wall", "BoxCollider: {size: [5, 5, 0.01]}", {0, 0, 5});
    // Misses the shot's path by a little: the radii add up to 0.5 + 0.1 = 0.6, and it stands 0.62
    // to the side.
    Put("Beside", "CapsuleCollider: {}", {0.62f, 0, 3.5f});
    const auto shot = PutShot(0);
    FixedStep();

    MoveTo(shot, 8);
    // The shot comes to rest inside Far, so that contact stays open while those it passed through
    // end in the same step.
    EXPECT_THAT(shot->Take(), ElementsAre("+Near", "+Wall", "+Far", "-Near", "-Wall"));
    MoveTo(shot, 0);
    // Far is still being touched from the first flight, so the way back brings only its end, and
    // Wall now comes before Near.
    EXPECT_THAT(shot->Take(), ElementsAre("+Wall", "+Near", "-Far", "-Wall", "-Near"));
}

TEST_F(PhysicsTest, WhatIsPutSomewhereIsNotSweptThere) {
    const auto creep = PutCreep("Creep", 5);
    const auto shot = PutShot(0);
    FixedStep();

    // Switching off and on makes the collider forget where it was, so the following move past the
    // creep at 5 has no starting point to sweep from.
    shot->Object().SetActive(false);
    shot->Object().SetActive(true);
    MoveTo(shot, 10);
    // Setting the position through the body is a jump from 10 back to 0, again across the creep
    // and again without a contact.
    shot->Object().AddComponent<RigidBody>()->SetPosition(Vec3(0));
    FixedStep();
    EXPECT_THAT(creep->Take(), IsEmpty());

    shot->Object().SetActive(false);
    shot->Object().SetActive(true);
    // MarkPlaced makes the current position the start of the next sweep despite the fresh
    // activation, so the same move now meets the creep.
    shot->Object().GetComponent<Collider>()->MarkPlaced();
    MoveTo(shot, 10);
    EXPECT_THAT(creep->Take(), ElementsAre("+Shot", "-Shot"));
}

TEST_F(PhysicsTest, ResizingAndSwitchingAColliderBeginsContactsAnew) {
    PutCreep("Creep", 2);
    const auto shot = PutShot(0);
    const auto sphere = shot->Object().GetComponent<SphereCollider>();
    // The creep's surface is 2 - 0.5 = 1.5 away. Radii 0 and 1 fall short, 2 begins the contact, 3
    // keeps it, 0 ends it and the last 2 begins another.
    for (const float radius : {0.0f, 1.0f, 2.0f, 3.0f, 0.0f, 2.0f}) {
        sphere->SetRadius(radius);
        FixedStep();
    }
    EXPECT_THAT(shot->Take(), ElementsAre("+Creep", "-Creep", "+Creep"));

    // Disabling drops the contact without an end event for the shot. Enabling it again in the same
    // place therefore gives a lone new begin.
    sphere->SetEnabled(false);
    FixedStep();
    sphere->SetEnabled(true);
    FixedStep();
    EXPECT_THAT(shot->Take(), ElementsAre("+Creep"));
}

TEST_F(PhysicsTest, BothMasksMustAgreeAndFlatCollidersKeepToThemselves) {
    // First accepts only the Default layer while both capsules are on Unit, so the pair stays
    // silent although Second would accept First.
    const auto first = Put("First", "CapsuleCollider: {touches: [Default]}", Vec3(0), "layer: Unit");
    const auto second = Put("Second", "CapsuleCollider: {}", Vec3(0), "layer: Unit");
    const auto flat = Put("Flat", "BoxCollider2D: {}", Vec3(0));
    const auto shot = PutShot(0);
    FixedStep();
    EXPECT_THAT(first->Take(), ElementsAre("+Shot"));
    EXPECT_THAT(shot->Take(), ElementsAre("+First", "+Second"));
    EXPECT_THAT(flat->Take(), IsEmpty());

    // Nothing moves here; the change of layer alone lets the two masks agree and begins the
    // contact.
    second->Object().SetLayer(kDefaultLayer);
    FixedStep();
    EXPECT_THAT(first->Take(), ElementsAre("+Second"));
}

TEST_F(PhysicsTest, AHandlerMayDoAnythingInMidContact) {
    struct Case {
        const char* deed;
        std::function<void(GameObject& shot, GameObject& near, GameObject& far)> act;
        std::vector<std::string> heard;
    };
    // The last column lists whom the shot may still meet after the deed, which is done at the
    // first contact. Destroying or reactivating the shot cuts the rest of its flight short, while
    // a delayed Destroy lets it finish. Adding 100 colliders makes the set of colliders grow while
    // contacts are being handed out.
    const std::vector<Case> cases = {
        {"destroys itself", [](auto& shot, auto&, auto&) { shot.DestroyImmediately(); }, {"Near"}},
        {"destroys the other", [](auto&, auto& near, auto&) { near.DestroyImmediately(); }, {"Near", "Far"}},
        {"destroys the next", [](auto&, auto&, auto& far) { far.DestroyImmediately(); }, {"Near"}},
        {"destroys itself later", [](auto& shot, auto&, auto&) { shot.Destroy(); }, {"Near", "Far"}},
        {"is used again at once",
         [](auto& shot, auto&, auto&) {
             shot.SetActive(false);
             shot.SetActive(true);
         },
         {"Near"}},
        {"adds many colliders",
         [](GameObject& shot, auto&, auto&) {
             for (int i = 0; i < 100; ++i) {
                 shot.AddComponent<BoxCollider>();
             }
         },
         {"Near", "Far"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deed);
        const Ref<GameObject> shot = PutShot(0)->Object();
        const Ref<GameObject> near = PutCreep("Near", 2)->Object();
        const Ref<GameObject> far = PutCreep("Far", 4)->Object();
        std::vector<std::string> heard;
        // The hook captures this round's local variables by reference, so it must not be called
        // after the round is over.
        shot->GetComponent<Feeler>()->onBegin = [&](Collider& other) {
            heard.push_back(other.Object().Name());
            if (heard.size() == 1) {
                c.act(*shot, *near, *far);
            }
        };
        // Settles the shot at 0 first, so that the jump to 10 is swept past Near at 2 and Far at
        // 4.
        FixedStep();
        MoveTo(shot->GetComponent<Feeler>(), 10);
        Step(5);
        EXPECT_EQ(heard, c.heard);
        TheWorld().UnloadScenes();
    }
}

TEST_F(PhysicsTest, AFailingHandlerIsLoggedAndTheOthersStillHear) {
    // The exception must stop neither the step nor the other side of the same contact: the creep
    // still hears the shot.
    PutShot(0)->onBegin = [](Collider&) { throw std::runtime_error("jammed"); };
    const auto creep = PutCreep("Creep", 0);
    FixedStep();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("jammed")));
    EXPECT_THAT(creep->Take(), ElementsAre("+Shot"));
}

TEST_F(PhysicsTest, AQuerySeesThingsWhereTheyAreNowInTheOrderOfEnabling) {
    const auto first = PutCreep("First", 50);
    PutCreep("Second", 0)->Object().SetLayer(kUnitLayer);
    PutCreep("Outside", 2.6f);
    const auto gone = PutCreep("Gone", 0);
    Put("Flat", "CircleCollider2D: {}", Vec3(0));
    FixedStep();
    // Moved with no physics step afterwards, so the query has to read the present transform and
    // not the place of the last step.
    first->GetTransform().SetPosition({0, 0, 2.4f});
    gone->Object().SetActive(false);

    const auto namesWithin = [](float radius, LayerMask layers) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : Physics().FindInSphere(Vec3(0), radius, layers)) {
            names.push_back(collider->Object().Name());
        }
        return names;
    };
    // A capsule of radius 0.5 is within 2 up to a distance of 2.5, so First at 2.4 is found and
    // Outside at 2.6 is not. First is listed ahead of the nearer Second because it was enabled
    // earlier.
    EXPECT_THAT(namesWithin(2, kAllLayers), ElementsAre("First", "Second"));
    EXPECT_THAT(namesWithin(2, LayerMask::Of(kUnitLayer)), ElementsAre("Second"));
    // A radius of 0 asks which colliders contain the point itself.
    EXPECT_THAT(namesWithin(0, kAllLayers), ElementsAre("Second"));
}

TEST_F(PhysicsTest, BoundsFollowTurnAndScale) {
    const auto box =
        Put("Box", "BoxCollider2D: {size: [4, 1]}", {3, 0, 0}, "transform: {rotation: [0, 0, 90], scale: 2}");
    // Scaled by 2 the box is 8 by 2, and the quarter turn swaps the sides. Extents are half sizes,
    // hence 1 across and 4 up.
    const Bounds bounds = box->Object().GetComponent<Collider2D>()->GetBounds();
    EXPECT_FLOAT_EQ(bounds.center.x, 3.0f);
    EXPECT_NEAR(bounds.extents.x, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.extents.y, 4.0f, 1e-4f);
}

} // namespace
} // namespace engine
