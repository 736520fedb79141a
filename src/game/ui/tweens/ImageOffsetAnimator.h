#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// Scrolls the pattern of the tiled image on its object.
class ImageOffsetAnimator final : public engine::Component {
public:
    static void Describe(engine::Fields<ImageOffsetAnimator>& fields);

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    engine::Vec2 offsetSpeed{0.0f, 1.0f}; ///< Tiles a second.

    engine::Ref<engine::Image> _image;
};

} // namespace game
