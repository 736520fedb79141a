/*
 * Links buttons, toggles and collisions to sounds that are played by name through `AudioService`.
 * The button and toggle versions subscribe in `OnCreate` and share the base's `PlaySound`, while
 * the collider version stands apart with a sound name of its own. Since each goes through the
 * service, they stay silent while sounds are off.
 */
#include "game/ui/audio/SoundInvokers.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "game/ui/audio/AudioService.h"

using namespace engine;

namespace game {

void SoundInvoker::Describe(Fields<SoundInvoker>& fields) {
    fields.Add("sound", &SoundInvoker::_sound).NotEmpty();
    // Offers the method as a named operation next to the field, apart from the calls made by the
    // derived classes.
    fields.AddOperation("PlaySound", &SoundInvoker::PlaySound);
}

void SoundInvoker::PlaySound() {
    Service::Audio().PlaySound(_sound);
}

void ButtonSoundInvoker::Describe(Fields<ButtonSoundInvoker>& fields) {
    fields.Inherit<SoundInvoker>();
    fields.Add("button", &ButtonSoundInvoker::_button);
}

void ButtonSoundInvoker::OnCreate() {
    _button->Clicked.Add({this, &ButtonSoundInvoker::PlaySound});
}

void ToggleSoundInvoker::Describe(Fields<ToggleSoundInvoker>& fields) {
    fields.Inherit<SoundInvoker>();
    fields.Add("toggle", &ToggleSoundInvoker::_toggle);
}

void ToggleSoundInvoker::OnCreate() {
    // The lambda drops the new state, which `PlaySound` does not take.
    _toggle->ValueChanged.Add({this, [this](bool /*isOn*/) { PlaySound(); }});
}

void ColliderSoundInvoker::Describe(Fields<ColliderSoundInvoker>& fields) {
    fields.Add("soundName", &ColliderSoundInvoker::_soundName).NotEmpty();
    fields.Add("collisionLayer", &ColliderSoundInvoker::_collisionLayer);
}

void ColliderSoundInvoker::OnContactBegin(Collider& other) {
    // Both conditions must hold: a flat collider on another layer makes no sound, nor does one
    // that is not flat.
    if (other.IsFlat() && _collisionLayer.Contains(other.Object().GetLayer())) {
        Service::Audio().PlaySound(_soundName);
    }
}

} // namespace game
