/*
 * Keeps one camera handler for each placement and acts on them as a group: switching activates one
 * and deactivates the others, and a shake drives the noise of the cameras that have it. Handlers
 * register themselves on creation, and a stored reference that tests false counts as a vacancy. It
 * also turns objects toward the main camera, which is looked up when first needed.
 */
#include "game/ui/cameras/CameraService.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ValueTweens.h"

using namespace engine;

namespace game {
namespace {

constexpr float kMinSquaredLookDistance = 0.001f;

} // namespace

CameraService& Service::Camera() {
    return Get<CameraService>();
}

void CameraService::RegisterCamera(CameraHandler& handler) {
    // `operator[]` creates an empty entry for a new placement, so a first handler and the
    // successor of a dead one take the same path.
    if (Ref<CameraHandler>& registered = _cameras[handler.Placement()]; !registered) {
        registered = handler;
    }
}

Ref<CameraHandler> CameraService::GetCamera(CameraPlacement placement) const {
    const auto found = _cameras.find(placement);
    return found != _cameras.end() ? found->second : nullptr;
}

void CameraService::EnableCamera(CameraPlacement placement) {
    if (!_cameras.contains(placement)) {
        return;
    }
    for (const auto& [place, handler] : _cameras) {
        if (handler) {
            handler->Object().SetActive(place == placement);
            if (place == placement) {
                _currentCameraHandler = handler;
            }
        }
    }
}

void CameraService::ShakeCamera(float intensity, float duration, float frequency, Ease ease) {
    // The list is emptied before the new tweens go in, so it holds only those of the latest shake.
    for (const Tween& tween : std::exchange(_shakeTweens, {})) {
        tween.Kill();
    }
    for (const auto& [place, handler] : _cameras) {
        if (PerlinChannel* noise = handler ? handler->Camera().Noise() : nullptr) {
            noise->amplitudeGain = intensity;
            noise->frequencyGain = frequency;
            const auto setAmplitude = [noise](float gain) { noise->amplitudeGain = gain; };
            _shakeTweens.push_back(
                TweenValue(handler->Camera(), intensity, 0.0f, duration, setAmplitude).SetEase(ease));
        }
    }
}

void CameraService::LookAtCamera(Transform& target, bool localRotation) {
    const Vec3 toCamera = Camera()->GetTransform().Position() - target.Position();
    // Too close to the camera the difference gives no reliable direction, so the rotation stays as
    // it was. The limit is a squared length: 0.001 is a distance of about 0.032.
    if (SquaredLength(toCamera) <= kMinSquaredLookDistance) {
        return;
    }
    if (localRotation) {
        target.SetLocalRotation(LookRotation(toCamera));
    } else {
        target.SetRotation(LookRotation(toCamera));
    }
}

Ref<Camera> CameraService::Camera() {
    if (!_camera) {
        _camera = Camera::Main();
    }
    return _camera;
}

} // namespace game
