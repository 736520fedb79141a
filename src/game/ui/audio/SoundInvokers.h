#pragma once

#include <string>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Toggle.h"

namespace game {

/// Plays the sound of `AudiosConfig` that it names.
class SoundInvoker : public engine::Component {
public:
    static void Describe(engine::Fields<SoundInvoker>& fields);

    void PlaySound();

private:
    std::string _sound;
};

/// On every click.
class ButtonSoundInvoker final : public SoundInvoker {
public:
    static void Describe(engine::Fields<ButtonSoundInvoker>& fields);

private:
    void OnCreate() override;

    engine::Ref<engine::Button> _button;
};

/// On every change, on and off alike.
class ToggleSoundInvoker final : public SoundInvoker {
public:
    static void Describe(engine::Fields<ToggleSoundInvoker>& fields);

private:
    void OnCreate() override;

    engine::Ref<engine::Toggle> _toggle;
};

/// When a flat collider on one of its layers touches its object.
class ColliderSoundInvoker final : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Fields<ColliderSoundInvoker>& fields);

    void OnContactBegin(engine::Collider& other) override;

private:
    std::string _soundName;
    engine::LayerMask _collisionLayer;
};

} // namespace game
