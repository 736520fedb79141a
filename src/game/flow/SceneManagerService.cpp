/*
 * Passes scene loads on to the engine and returns its task, so that callers can wait.
 */
#include "game/flow/SceneManagerService.h"

using namespace engine;

namespace game {

SceneManagerService& Service::SceneManager() {
    return Get<SceneManagerService>();
}

Task<> SceneManagerService::LoadAsync(std::string sceneName, LoadSceneMode loadSceneMode) {
    return LoadSceneAsync(std::move(sceneName), loadSceneMode);
}

} // namespace game
