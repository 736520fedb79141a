#pragma once

#include <vector>

#include "engine/assets/Operation.h"
#include "engine/tween/TweenSequence.h"
#include "game/ui/tweens/AnimatedProperties.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Plays a list of tweens on its object, one after the other, so that a template can bring its own life.
class UIAnimation final : public engine::Component {
public:
    static void Describe(engine::Fields<UIAnimation>& fields);

    /// Sets the start values of all steps at once, and starts over. Does nothing on an inactive object.
    void Play();

    /// Stops where it is, and `OnComplete` does not follow.
    void ForceDisable();

    bool IgnoresTimeScale() const { return IgnoreTimeScale; }

private:
    void OnEnable() override;
    void OnDisable() override { ForceDisable(); }

    engine::Tween StartStep(const AnimatedProperties& step);
    engine::Tween StartMove(const AnimatedProperties& step);
    engine::Tween StartFade(const AnimatedProperties& step);
    engine::Tween StartTurn(const AnimatedProperties& step);

    bool PlayOnEnable = true;
    float Delay = 0.0f;
    float Duration = 1.0f; ///< Of each step.
    bool IgnoreTimeScale = false;
    std::vector<AnimatedProperties> Animations;
    std::vector<engine::Operation> OnStart;

    /// After `Delay` and one `Duration` of the game's time, however many steps and loops there are.
    std::vector<engine::Operation> OnComplete;

    engine::Ref<engine::RectTransform> rect; ///< Empty on an object of the world.
    engine::TweenSequence sequence;
    engine::Tween WaitAndTrigger;
};

} // namespace game
