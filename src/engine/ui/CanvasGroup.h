#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Fades, locks or makes untouchable its object and everything below it. Groups within groups combine.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// What is invisible still catches taps.
    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }

    /// Without it, controls keep their look and catch taps, but do nothing.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable) { interactable = isInteractable; }

    /// Without it, taps pass through to whatever is behind.
    bool BlocksHits() const { return blocksHits; }
    void SetBlocksHits(bool blocks) { blocksHits = blocks; }

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksHits = true;
};

} // namespace engine
