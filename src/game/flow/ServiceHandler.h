#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game/frame/services/Service.h"

namespace game {

/// Builds the services, gives them their frames, and owns them for the rest of the run.
class ServiceHandler final : public engine::Component {
public:
    /// Completes a frame after the last service was built.
    engine::Task<> Initialize();

private:
    void OnFrame(float deltaTime) override;
    void OnApplicationQuit() override { _isAppQuitting = true; }
    void OnDestroy() override;

    bool _isInitialized = false;
    bool _isAppQuitting = false;
    std::unique_ptr<Service> _service;
};

} // namespace game
