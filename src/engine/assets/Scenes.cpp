/*
 * Opens a scene by instantiating its template at the top level of the world; the asynchronous form
 * awaits the asset first and then takes the same path.
 */
#include "engine/assets/Scenes.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::string PathOf(const std::string& sceneName) {
    return "Scenes/" + sceneName;
}

} // namespace

void LoadScene(const std::string& name, LoadSceneMode mode) {
    // Loading comes before unloading, so a throw here leaves the open scenes untouched.
    const Template<> scene = Assets().LoadTemplate(PathOf(name));
    if (mode == LoadSceneMode::Single) {
        TheWorld().UnloadScenes();
    }
    if (const Ref<GameObject> root = Instantiate(scene)) {
        root->SetName(name);
    }
}

Task<> LoadSceneAsync(std::string name, LoadSceneMode mode) {
    // Awaiting a failed load rethrows its error, so `LoadScene` is not reached.
    const Task<const Asset*> loading = Assets().LoadAsync(PathOf(name));
    co_await loading;
    LoadScene(name, mode);
}

} // namespace engine
