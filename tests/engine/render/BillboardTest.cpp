/*
 * Turns a parent object to several headings and checks, after a single step, that its billboard
 * child is aligned with the tilted camera.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using BillboardTest = EngineTest;

TEST_F(BillboardTest, FacesTheCameraInTheFrameInWhichItsParentTurns) {
    const auto camera = Spawn("{transform: {rotation: [70, 0, 0]}, components: {Camera: }}");
    const auto unit = Spawn("children: {Visual: {components: {Billboard: }}}");

    for (const float heading : {0.0f, 140.0f, 180.0f}) {
        SCOPED_TRACE(heading);
        unit->GetTransform().SetEulerAngles({0.0f, heading, 0.0f});
        Step();

        const Ref<Transform> visual = unit->GetTransform().Find("Visual");
        // Forward alone would let a roll about the viewing axis pass; together with up it fixes
        // the whole rotation.
        EXPECT_NEAR(glm::dot(visual->Forward(), camera->GetTransform().Forward()), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(visual->Up(), camera->GetTransform().Up()), 1.0f, 1e-4f);
    }
}

} // namespace
} // namespace engine
