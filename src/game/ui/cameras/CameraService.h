#pragma once

#include <map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/frame/services/Service.h"
#include "game/ui/cameras/CameraHandler.h"

namespace game {

/// Switches between the virtual cameras, one for each placement, and shakes them.
class CameraService final : public IService {
public:
    /// Ignored while another handler of its placement lives.
    void RegisterCamera(CameraHandler& handler);

    engine::Ref<CameraHandler> GetCamera(CameraPlacement placement) const;

    /// Turns the others off. Does nothing for a placement that never had a handler.
    void EnableCamera(CameraPlacement placement);

    /// Takes the place of any shake that is running.
    void ShakeCamera(float intensity, float duration, float frequency, engine::Ease ease);

    /// Points the target's forward axis at the camera.
    void LookAtCamera(engine::Transform& target, bool localRotation);

    /// The one that draws the screen.
    engine::Ref<engine::Camera> Camera();

    engine::Ref<CameraHandler> CurrentCameraHandler() const { return _currentCameraHandler; }

private:
    std::map<CameraPlacement, engine::Ref<CameraHandler>> _cameras;
    engine::Ref<CameraHandler> _currentCameraHandler;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Tween> _shakeTweens;
};

} // namespace game
