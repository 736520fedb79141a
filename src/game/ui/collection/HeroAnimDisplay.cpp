/*
 * Films a stage into a texture that a screen image then shows.
 */
#include "game/ui/collection/HeroAnimDisplay.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"

using namespace engine;

namespace game {

void HeroAnimDisplay::Describe(Fields<HeroAnimDisplay>& fields) {
    fields.Add("camera", &HeroAnimDisplay::camera);
    fields.Add("parent", &HeroAnimDisplay::parent).Optional();
}

void HeroAnimDisplay::Init(RawImage& screen) {
    constexpr Vec2Int kPixels{512, 512};
    // Kept in a member so that the texture outlives this call, as the camera goes on drawing into
    // it.
    renderTexture = std::make_shared<RenderTexture>(kPixels);
    camera->SetTargetTexture(*renderTexture);
    screen.SetTexture(*renderTexture);
}

} // namespace game
