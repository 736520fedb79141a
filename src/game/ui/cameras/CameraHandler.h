/*
 * Ties a virtual camera to a placement, the key under which `CameraService` files it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"

namespace game {

enum class CameraPlacement { Main };

/// Offers one virtual camera to `CameraService`.
class CameraHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<CameraHandler>& fields);

    CameraPlacement Placement() const { return _placement; }
    // Dereferences without a check, so the field must be set before anyone asks for the camera.
    engine::VirtualCamera& Camera() const { return *_camera; }

private:
    void OnCreate() override;

    CameraPlacement _placement = CameraPlacement::Main;
    engine::Ref<engine::VirtualCamera> _camera;
};

} // namespace game
