// Starts the game offline on the data folder that it is given, and ends with the first frame that shows the lobby.

#include <cstdlib>

#include <GLES3/gl3.h>

#include "engine/Engine.h"
#include "engine/platform/Build.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/Game.h"
#include "game/flow/SceneLoadingWindow.h"
#include "game/ui/screens/MenuWindow.h"

using namespace engine;

namespace {

/// It is from the moment that the loading screen over it starts to fade.
bool IsLobbyInSight() {
    const auto isFading = [](const Ref<game::SceneLoadingWindow>& loading) {
        return loading->Object().GetComponent<CanvasGroup>()->Alpha() < 1.0f;
    };
    return !TheWorld().FindAll<game::MenuWindow>().empty() &&
           std::ranges::all_of(TheWorld().FindAll<game::SceneLoadingWindow>(), isFading);
}

} // namespace

int main(int argc, char** argv) {
    constexpr int kMostFrames = 600;
    if (argc != 2) {
        return EXIT_FAILURE;
    }
    Engine engine({.contentFolders = {build::ContentFolder()},
                   .atlasFolder = build::AtlasFolder(),
                   .dataFolder = argv[1],
                   .audioOutput = AudioOutput::Speakers});
    Window window(engine, "Probe", Vec2Int(540, 960));
    window.SetIcon("Art/WindowIcon");
    game::StartGame();
    for (int frame = 0; frame < kMostFrames; ++frame) {
        window.RunFrame();
        if (IsLobbyInSight()) {
            window.ShowDrawn();
            glFinish();
            std::_Exit(EXIT_SUCCESS);
        }
    }
    return EXIT_FAILURE;
}
