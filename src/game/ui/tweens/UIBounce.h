#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Makes its element hop like a dropped ball, and jump anew whenever it has come to rest.
class UIBounce final : public engine::Component {
public:
    static void Describe(engine::Fields<UIBounce>& fields);

    /// Does nothing before its first run.
    void StartBounce();

    /// Puts the element back where it was found.
    void StopBounce();

    void SetBounceParameters(float height, float speed, float damping);

private:
    void OnFirstRun() override;
    void OnFrame(float deltaTime) override;

    float bounceHeight = 50.0f;
    float bounceSpeed = 2.0f;
    float gravity = 9.8f;
    float bounceDamping = 0.8f; ///< The share of its speed that a landing leaves it.
    bool autoStart = true;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vec2 originalPosition{0.0f};
    float currentVelocity = 0.0f;
    float currentHeight = 0.0f;
    bool isActive = false;
};

} // namespace game
