/*
 * Moves an image's texture offset a little each frame, for an endless scroll.
 */
#include "game/ui/tweens/ImageOffsetAnimator.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace game {

void ImageOffsetAnimator::Describe(Fields<ImageOffsetAnimator>& fields) {
    fields.Add("offsetSpeed", &ImageOffsetAnimator::offsetSpeed);
}

void ImageOffsetAnimator::OnCreate() {
    _image = Object().GetComponent<Image>();
}

void ImageOffsetAnimator::OnFrame(float deltaTime) {
    // Scaled by frame time, so a speed of 1 moves 0.02 tiles in 0.02 seconds.
    _image->SetTextureOffset(_image->TextureOffset() + offsetSpeed * deltaTime);
}

} // namespace game
