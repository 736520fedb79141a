/*
 * Launches the game twice from its first scene and checks that its services appear each time and
 * are gone again after Relaunch.
 */
#include "engine/assets/Scenes.h"
#include "engine/scene/World.h"
#include "game/flow/GameFlowService.h"
#include "game/ui/cameras/CameraService.h"
#include "support/GameTest.h"

using namespace engine;

namespace game {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheFirstSceneStartsTheGameAndNothingOfItOutlivesTheEngine) {
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_THROW(Service::GameFlow(), std::out_of_range);
        LoadScene("Preload");
        ASSERT_TRUE(RunUntil([] { return !TheWorld().FindAll<CameraHandler>(Search::IncludeInactive).empty(); }));
        // Only launch 0 counts as the first session, so that fact has to survive a Relaunch that
        // the services do not.
        EXPECT_EQ(Service::GameFlow().IsFirstSession(), launch == 0);
        EXPECT_TRUE(Service::Camera().GetCamera(CameraPlacement::Main));
        Relaunch();
    }
}

} // namespace
} // namespace game
