/*
 * Declares a window whose single control, the continue button, closes it.
 */
#pragma once

#include "game/ui/windows/Window.h"

namespace engine {
class Button;
}

namespace game {

/// The defeat.
class LevelFailedWindow final : public Window {
public:
    static void Describe(engine::Fields<LevelFailedWindow>& fields);

    void OnContinue() { Close(); }

    engine::Ref<engine::Button> ContinueButton() const { return _continueButton; }

private:
    void OnCreate() override;

    // Must be bound by the template, since OnCreate uses it without a check.
    engine::Ref<engine::Button> _continueButton;
};

} // namespace game
