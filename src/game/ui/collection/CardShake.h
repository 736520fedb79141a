#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace game {

/// Keeps a card trembling while it waits to be picked.
class CardShake final : public engine::Component {
public:
    static void Describe(engine::Fields<CardShake>& fields);

    bool IsShaking() const { return _isShaking; }
    void StartShake();

    /// Puts the card back where it stood.
    void StopShake();

private:
    engine::Ref<engine::Transform> shakeTarget;
    float duration = 0.5f;
    float strength = 0.1f;
    int vibrato = 10;
    float randomness = 90.0f;
    engine::Ease shakeEase = engine::Ease::Linear;

    bool _isShaking = false;
    engine::Vec3 _restOffset{0.0f};
};

} // namespace game
