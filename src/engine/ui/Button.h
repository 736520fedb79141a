#pragma once

#include <limits>
#include <vector>

#include "engine/assets/Operation.h"
#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace engine {

/// Clicks when the pointer goes down and comes up on it. It sinks while it is held, even with the game paused.
class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    /// Runs `onClick` and then raises `Clicked`, as a tap does, whether or not the button is usable.
    void Click();

    bool IsHeld() const { return _isHeld; }

    Look GetLook() const override;

    Event<> Clicked;

protected:
    void OnEnable() override { OnInteractableChanged(); }

    /// What a click does to the button itself, before anyone hears of it.
    virtual void Act() {}

private:
    void OnInteractableChanged() override;
    void OnHeldChanged(bool isHeld) override;
    void OnClick(Vec2 /*point*/) override { Click(); }

    /// From 0 at rest to 1 while it is held.
    float Depth() const;

    std::vector<Operation> onClick;

    float pressedScale = 0.95f;
    float sink = 6.0f;
    Color pressedTint{0.88f, 0.88f, 0.92f};

    /// A button that is not interactable shows `disabledSprite` on `face`, or else is tinted by `disabledTint`.
    const Sprite* disabledSprite = nullptr;
    Ref<Image> face;
    Color disabledTint{0.62f, 0.6f, 0.68f};

    bool _isHeld = false;
    double _releaseTime = std::numeric_limits<double>::lowest();
};

} // namespace engine
