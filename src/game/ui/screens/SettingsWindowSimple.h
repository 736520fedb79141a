#pragma once

#include "game/ui/windows/Window.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

/// The game's version, and the way to its privacy policy.
class SettingsWindowSimple final : public Window {
public:
    static void Describe(engine::Fields<SettingsWindowSimple>& fields);

    void OpenPrivacyPolicy();

private:
    void OnCreate() override;

    engine::Ref<engine::Text> _versionLabel;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _privacyPolicyButton;
};

} // namespace game
