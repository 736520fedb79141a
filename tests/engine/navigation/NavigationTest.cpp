/*
 * Walks agents over surfaces built from box colliders and checks where they are, often frame by
 * frame. A surface must be built before agents can walk; Send() then places an agent, sets its
 * speed and gives it a destination. The tests read positions from the transform, which is also the
 * way to move an agent by hand. They cover arrival, crowds, passing, turning, the choice of the
 * way and missing ground.
 */
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class NavigationTest : public EngineTest {
protected:
    Ref<NavigationSurface> BuildField() {
        const auto field =
            Spawn<NavigationSurface>("components: {NavigationSurface: {}, BoxCollider: {size: [20, 1, 40]}}");
        field->Build();
        return field;
    }

    static Ref<NavigationAgent> Send(Vec3 from, Vec3 to, float speed) {
        const auto agent = GameObject::Create("Walker")->AddComponent<NavigationAgent>();
        // The position is set before the destination, so that the walk begins from here.
        agent->GetTransform().SetPosition(from);
        agent->SetSpeed(speed);
        agent->SetDestination(to);
        return agent;
    }

    static Vec3 At(Ref<NavigationAgent> agent) { return agent->GetTransform().Position(); }
};

TEST_F(NavigationTest, AnAgentArrivesOnTimeAtItsOwnHeightWithoutOvershoot) {
    BuildField();
    for (const int frameRate : {10, 15, 60, 144}) {
        SCOPED_TRACE(frameRate);
        const auto agent = Send({3, 0.7f, -10}, {3, 5, 4}, 7);
        for (int frame = 1; frame <= 3 * frameRate; ++frame) {
            Step(1, 1.0f / frameRate);
            // The way is 14 long at speed 7, so the agent arrives after two seconds and has to
            // stand still for the third. At 10 frames a second the first step ends at -9.3.
            ASSERT_NEAR(At(agent).z, std::min(-10.0f + 7.0f * frame / frameRate, 4.0f), 0.01f);
        }
        // The destination's height of 5 is ignored and the agent keeps its own 0.7.
        EXPECT_EQ(At(agent), Vec3(3, 0.7f, 4));
        agent->Object().DestroyImmediately();
    }
}

TEST_F(NavigationTest, ACrowdReachesOneLineAndSettlesWithoutMovingThoseWhoStand) {
    BuildField();
    // Speed 0 keeps this agent in the crowd's way, although it has a destination.
    const auto standing = Send({0, 0, 0}, {0, 0, 10}, 0);
    std::vector<Ref<NavigationAgent>> crowd;
    for (int i = 0; i < 120; ++i) {
        const int row = i / 12;
        const float x = 0.1f * (i % 12) - 0.5f;
        // Ten rows of twelve, 0.1 apart sideways, with speeds 2, 3 and 4. The slowest in the last
        // row has 17.7 to go and needs about 8.9 of the 10 seconds that 600 frames last.
        crowd.push_back(Send({x, 0, -5.0f - 0.3f * row}, {x, 0, 10}, 2.0f + i % 3));
    }
    for (int frame = 0; frame < 600; ++frame) {
        // Gives half the crowd a new destination every other frame: agents 0, 4, 8 in even frames
        // and 1, 5, 9 in odd ones. Repeated orders must not keep them from arriving.
        for (std::size_t i = frame % 2; i < crowd.size(); i += 4) {
            crowd[i]->SetDestination({At(crowd[i]).x, 0, 10});
        }
        Step();
    }

    std::vector<Vec3> places;
    for (const auto& agent : crowd) {
        places.push_back(At(agent));
        EXPECT_NEAR(At(agent).z, 10.0f, 0.001f);
    }
    Step(30);
    // The comparison is exact, so after settling not even a slight push between neighbours is
    // allowed.
    EXPECT_TRUE(std::ranges::equal(crowd, places, {}, At));
    EXPECT_EQ(At(standing), Vec3(0));
}

TEST_F(NavigationTest, AgentsInLineStepAsideToPass) {
    BuildField();
    // With -10 the slow agent comes head-on, with 10 it is overtaken from behind.
    for (const float otherEnd : {-10.0f, 10.0f}) {
        const auto fast = Send({0, 0, -5}, {0, 0, 10}, 2);
        const auto slow = Send({0, 0, -2}, {0, 0, otherEnd}, 0.5f);
        ASSERT_TRUE(RunUntil([&] { return At(fast).z >= At(slow).z; }));
        // Both are about level in z at this moment, so the distance is the room left sideways.
        EXPECT_GT(glm::distance(At(fast), At(slow)), 0.15f);
        EXPECT_TRUE(RunUntil([&] { return At(fast) == Vec3(0, 0, 10); }));
        fast->Object().DestroyImmediately();
        slow->Object().DestroyImmediately();
    }
}

TEST_F(NavigationTest, TheTransformPlacesAnAgentAndDisablingEndsItsWalk) {
    BuildField();
    const auto agent = Send({0, 0, 0}, {0, 0, 10}, 1);
    // Moving the transform does not end the walk: from 15 the agent goes back towards 10 and is at
    // 14 after a second.
    agent->GetTransform().SetPosition({0, 0, 15});
    RunFor(1);
    EXPECT_NEAR(At(agent).z, 14.0f, 0.01f);

    agent->SetEnabled(false);
    agent->GetTransform().SetPosition({5, 0, 5});
    agent->SetEnabled(true);
    RunFor(1);
    EXPECT_EQ(At(agent), Vec3(5, 0, 5));

    agent->SetDestination({0, 0, 10});
    EXPECT_TRUE(RunUntil([&] { return At(agent) == Vec3(0, 0, 10); }));
}

TEST_F(NavigationTest, AnAgentFacesItsWayOnlyIfAskedTo) {
    BuildField();
    const auto turning = Send({0, 0, 0}, {0, 0, -10}, 1);
    const auto fixed = Send({5, 0, 0}, {5, 0, -10}, 1);
    fixed->SetTurnsObject(false);
    RunFor(1);
    EXPECT_NEAR(turning->GetTransform().Forward().z, -1.0f, 1e-4f);
    EXPECT_EQ(fixed->GetTransform().Rotation(), kNoRotation);
}

TEST_F(NavigationTest, AWayKeepsToTheGroundAndEndsAsNearAsItCan) {
    // The two ground boxes form a corner: one covers x from -2 to 2 and z from -10 to 10, the
    // other, turned by 90 degrees, x from -2 to 18 and z from 6 to 10. The large box is on a layer
    // the surface does not take in.
    Spawn<NavigationSurface>(R"(
components: {NavigationSurface: {layers: [Default]}}
children:
  Up: {components: {BoxCollider: {size: [4, 1, 20]}}}
  Across: {transform: {position: [8, 0, 8], rotation: [0, 90, 0]}, components: {BoxCollider: {size: [4, 1, 20]}}}
  NotGround: {layer: UI, components: {BoxCollider: {size: 100}}}
)")
        ->Build();
    const auto agent = Send({0, 0, -8}, {30, 0, 8}, 10);
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        // Holds on either arm of the corner and fails on a short cut across the gap between them.
        ASSERT_TRUE(At(agent).x < 2.0f || At(agent).z > 6.0f) << frame;
    }
    // The destination at x = 30 lies off the ground, so the walk ends near the edge at 18.
    EXPECT_LT(glm::distance(At(agent), Vec3(17.5f, 0, 8)), 0.3f);
}

TEST_F(NavigationTest, APathIsPendingOnlyUntilThereIsASurface) {
    BuildField()->Object().DestroyImmediately();
    const auto agent = Send({0, 0, 0}, {0, 0, 1}, 5);
    Step(5);
    EXPECT_TRUE(agent->IsPathPending());
    EXPECT_EQ(At(agent), Vec3(0));

    BuildField();
    // Building the surface settles the waiting path at once, without a frame in between.
    EXPECT_FALSE(agent->IsPathPending());
    EXPECT_TRUE(RunUntil([&] { return At(agent) == Vec3(0, 0, 1); }));
}

TEST_F(NavigationTest, ASurfaceWithNoRoomToWalkIsAnError) {
    // No collider, one without size, and a strip that is long enough but too narrow to walk on.
    for (const char* ground : {"", "BoxCollider: {size: 0}", "BoxCollider: {size: [0.5, 1, 20]}"}) {
        const auto field = Spawn<NavigationSurface>(fmt::format("components: {{NavigationSurface: {{}}, {}}}", ground));
        EXPECT_THROW(field->Build(), std::runtime_error) << ground;
    }
}

} // namespace
} // namespace engine
