/*
 * Checks how a camera maps the world to screens of different shapes, and how it takes its place
 * and shake from virtual cameras.
 */
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, TheViewFitsAnyScreenAndConversionsUndoEachOther) {
    const auto camera = Spawn<Camera>(
        "{transform: {position: [0, 10, 0], rotation: [90, 0, 0]}, components: {Camera: {viewSize: [10, 20]}}}");
    struct Case {
        Vec2Int screen;
        Vec3 farRightCorner;
    };
    // The view of 10 by 20 units must fit whole, so the tighter side sets the scale, here 50
    // pixels a unit each time. On the 800 wide screen, 5 units right of the centre is 400 + 250 =
    // 650. The third value is the distance from the camera.
    for (const Case& c :
         {Case{{500, 1000}, {500, 1000, 10}}, Case{{800, 1000}, {650, 1000, 10}}, Case{{500, 1400}, {500, 1200, 10}}}) {
        Screen().Resize(c.screen);
        EXPECT_LT(glm::distance(camera->WorldToScreen({5, 0, 10}), c.farRightCorner), 0.01f);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(c.farRightCorner), Vec3(5, 0, 10)), 0.01f);
    }
}

TEST_F(CameraTest, ItFollowsTheLatestVirtualCameraAndShakesOnlyWhileTheGainIsUp) {
    const Transform& camera = Spawn("components: {Camera: {}}")->GetTransform();
    Spawn("{transform: {position: [9, 0, 0]}, components: {VirtualCamera: {}}}");
    const auto rig = Spawn<VirtualCamera>("components: {VirtualCamera: {noise: {amplitude: 0.5}}}");
    const auto widestSwing = [&] {
        // Keeps the largest distance from the origin on each axis over 60 frames.
        Vec3 swing(0.0f);
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            swing = glm::max(swing, glm::abs(camera.Position()));
        }
        return swing;
    };

    // Amplitude 0.5 times gain 2 allows a swing of up to 1.
    rig->Noise()->amplitudeGain = 2.0f;
    const Vec3 swing = widestSwing();
    EXPECT_THAT((std::array{swing.x, swing.y}), testing::Each(testing::AllOf(testing::Gt(0.2f), testing::Le(1.0f))));
    EXPECT_EQ(swing.z, 0.0f);

    rig->Noise()->amplitudeGain = 0.0f;
    EXPECT_EQ(widestSwing(), Vec3(0.0f));

    // With the latest one gone, the camera falls back to the one at x = 9.
    rig->Object().SetActive(false);
    EXPECT_EQ(widestSwing(), Vec3(9, 0, 0));
}

} // namespace
} // namespace engine
