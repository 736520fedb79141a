/*
 * Declares two components, each holding one button that opens a popup once the component has
 * subscribed to it.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

// The lobby's two buttons that open a popup.

namespace game {

class SettingsButton final : public engine::Component {
public:
    static void Describe(engine::Fields<SettingsButton>& fields);

private:
    void OnCreate() override;

    // Used without a null check in OnCreate, so it has to be bound by then.
    engine::Ref<engine::Button> _button;
};

class ProfileButton final : public engine::Component {
public:
    static void Describe(engine::Fields<ProfileButton>& fields);

private:
    void OnFirstRun() override;

    engine::Ref<engine::Button> button;
};

} // namespace game
