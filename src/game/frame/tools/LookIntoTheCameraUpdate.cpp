/*
 * Copies the main camera's rotation onto the anchor on every OnFrame call; while there is no main
 * camera, the anchor keeps its last rotation.
 */
#include "game/frame/tools/LookIntoTheCameraUpdate.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace game {

void LookIntoTheCameraUpdate::Describe(Fields<LookIntoTheCameraUpdate>& fields) {
    fields.Add("anchor", &LookIntoTheCameraUpdate::anchor);
}

void LookIntoTheCameraUpdate::OnFrame(float /*deltaTime*/) {
    if (const Ref<Camera> camera = Camera::Main()) {
        anchor->SetRotation(camera->GetTransform().Rotation());
    }
}

} // namespace game
