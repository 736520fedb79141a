#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that each click switches on or off.
class Toggle final : public Button {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    /// For every change, the player's or the program's.
    Event<bool> ValueChanged;

private:
    void OnCreate() override { Show(); }
    void Act() override { SetOn(!isOn); }

    void Show();

    bool isOn = false;

    // Each is active only in its state.
    Ref<GameObject> whenOn;
    Ref<GameObject> whenOff;
};

} // namespace engine
