/*
 * Builds the matrix between world and screen from the camera's transform and view size, and keeps
 * the camera on the stage while it is enabled.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/core/Rect.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Stage.h"

namespace engine {

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("viewSize", &Camera::viewSize).Check(HasArea, "must be above 0");
    fields.Add("background", &Camera::background);
    fields.Add("layers", &Camera::layers);
}

Ref<Camera> Camera::Main() {
    return TheStage().MainCamera();
}

View Camera::GetView() const {
    const Vec2 pixels = _targetTexture ? _targetTexture->Size() : glm::max(Screen().Size(), 1);
    // The smaller ratio lets both sides fit: a view of 10 by 10 on 1080 by 1920 pixels gets
    // min(108, 192) = 108.
    const float pixelsPerUnit = std::min(pixels.x / viewSize.x, pixels.y / viewSize.y);
    const Quat rotation = GetTransform().Rotation();

    // The last factor acts first: a point is taken relative to the camera, turned, scaled and
    // moved to the screen's centre. Its z is not scaled.
    Mat4 matrix = glm::translate(Mat4(1.0f), Vec3(pixels * 0.5f, 0.0f));
    matrix = glm::scale(matrix, {pixelsPerUnit, pixelsPerUnit, 1.0f}) * glm::mat4_cast(glm::conjugate(rotation));
    return {glm::translate(matrix, -GetTransform().Position()), rotation, pixelsPerUnit};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    return glm::inverse(GetView().worldToScreen) * Vec4(screenPoint, 1.0f);
}

void Camera::OnEnable() {
    TheStage().cameras.Add(*this);
}

void Camera::OnDisable() {
    TheStage().cameras.Remove(*this);
}

} // namespace engine
