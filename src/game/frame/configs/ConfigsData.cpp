/*
 * Creates the object that holds the configuration, and keeps the static pointer to it valid.
 */
#include "game/frame/configs/ConfigsData.h"

#include "engine/scene/GameObject.h"

using namespace engine;

namespace game {

// A second call makes no second object; it runs `LoadConfigs` again on the one that exists.
Task<> ConfigsData::Create() {
    if (_instance == nullptr) {
        const Ref<GameObject> host = GameObject::Create("ConfigsData");
        host->KeepAcrossScenes();
        _instance = host->AddComponent<ConfigsData>().Get();
    }
    return _instance->LoadConfigs();
}

ConfigsData& ConfigsData::Instance() {
    if (_instance == nullptr) {
        throw std::logic_error("The configuration has not been loaded");
    }
    return *_instance;
}

ConfigsData::~ConfigsData() {
    // Only the registered instance clears the pointer, so the end of any other leaves it alone.
    if (_instance == this) {
        _instance = nullptr;
    }
}

} // namespace game
