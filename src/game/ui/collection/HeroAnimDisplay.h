#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class RawImage;
class RectTransform;
class RenderTexture;
} // namespace engine

namespace game {

class HeroData;

/// A stage far off the field, whose camera films it for a screen to show.
class HeroAnimDisplay final : public engine::Component {
public:
    static void Describe(engine::Fields<HeroAnimDisplay>& fields);

    /// `screen` shows the stage for as long as the stage exists.
    void Init(engine::RawImage& screen);

    /// The stage is the same for every hero.
    void Setup(const HeroData& /*heroData*/) {}

private:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RectTransform> parent; ///< Nothing reads it.

    std::shared_ptr<engine::RenderTexture> renderTexture;
};

} // namespace game
