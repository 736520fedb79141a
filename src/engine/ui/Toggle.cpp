/*
 * Keeps a state and the two optional objects that show it, with clicks and program calls both
 * passing through SetOn().
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Fields.h"

namespace engine {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Button>();
    fields.Add("isOn", &Toggle::isOn);
    fields.Add("whenOn", &Toggle::whenOn).Optional();
    fields.Add("whenOff", &Toggle::whenOff).Optional();
}

void Toggle::SetOn(bool on) {
    // Setting the same state again does nothing. Otherwise the objects switch before listeners
    // hear of it.
    if (std::exchange(isOn, on) != on) {
        Show();
        ValueChanged.Raise(on);
    }
}

void Toggle::Show() {
    if (whenOn) {
        whenOn->SetActive(isOn);
    }
    if (whenOff) {
        whenOff->SetActive(!isOn);
    }
}

} // namespace engine
