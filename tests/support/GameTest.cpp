#include "support/GameTest.h"

#include "game/flow/Game.h"
#include "game/flow/PreloadEntry.h"
#include "game/frame/saves/SaveService.h"

using namespace engine;

namespace game {

GameTest::GameTest() {
    RegisterGameTypes();
}

void GameTest::Relaunch() {
    Reboot();
    RegisterGameTypes();
}

void GameTest::StartServices() {
    const Task<> started = game::StartServices();
    RunUntil([&started] { return started.IsFinished(); });
    started.Result();
    Service::Save().LoadGame(kDefaultSave);
}

} // namespace game
