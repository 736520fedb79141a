/*
 * Gives sequences access to the engine's asynchronous scene loading by way of a service.
 */
#pragma once

#include <string>

#include "engine/assets/Scenes.h"
#include "game/frame/services/Service.h"

namespace game {

class SceneManagerService final : public IService {
public:
    engine::Task<> LoadAsync(std::string sceneName, engine::LoadSceneMode loadSceneMode);
};

} // namespace game
