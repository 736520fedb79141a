/*
 * Registers the game's types with each engine it boots, and steps frames until the services have
 * started before it loads the save.
 */
#include "support/GameTest.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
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
    // The registration is repeated because Reboot has replaced the engine.
    RegisterGameTypes();
}

void GameTest::StartServices() {
    const Task<> started = game::StartServices();
    // The startup task needs frames to make progress, so it is stepped rather than simply waited
    // for.
    RunUntil([&started] { return started.IsFinished(); });
    started.Result();
    Service::Save().LoadGame(kDefaultSave);
}

std::vector<std::string> GameTest::TextsOn(const Component& root) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : root.Object().GetComponentsInChildren<Text>()) {
        texts.push_back(text->GetText());
    }
    return texts;
}

} // namespace game
