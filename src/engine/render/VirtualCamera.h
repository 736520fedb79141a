#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// A smooth, random wobble across the view. The gains multiply the amplitude and the frequency.
struct PerlinChannel {
    static void Describe(Fields<PerlinChannel>& fields);

    Vec2 amplitude{0.2f};    ///< In world units.
    float frequency = 20.0f; ///< Swings a second, roughly.
    float amplitudeGain = 0.0f;
    float frequencyGain = 1.0f;
};

/// A place and a framing for the main camera, which follows the virtual camera that was enabled last.
class VirtualCamera final : public Component {
public:
    static void Describe(Fields<VirtualCamera>& fields);

    /// Null if it has none.
    PerlinChannel* Noise() { return noise ? &*noise : nullptr; }

    void Drive(Camera& camera, float deltaTime);

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 Wobble(float deltaTime);

    Vec2 viewSize{10.0f}; ///< See `Camera::ViewSize`.
    std::optional<PerlinChannel> noise;

    float _noisePhase = 0.0f;
};

} // namespace engine
