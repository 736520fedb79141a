/*
 * Keeps the selected index within the options, shows its text, and opens a list on a click. The
 * list's Picked leads back to SetValue, so a pick and a call from the program take the same path.
 */
#include "engine/ui/Dropdown.h"

#include "engine/assets/Fields.h"

namespace engine {

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Inherit<Button>();
    fields.Add("options", &Dropdown::options);
    fields.Add("value", &Dropdown::value).AtLeast(0);
    fields.Add("label", &Dropdown::label);
    fields.Add("list", &Dropdown::list);
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    // The open rows carry indices into the old options, so they go first.
    Close();
    options = std::move(newOptions);
    // Clamps again: index 4 among three new options becomes 2, and ValueChanged is raised.
    SetValue(value);
}

void Dropdown::SetValue(int index) {
    const int before = std::exchange(value, Nearest(index));
    Show();
    if (value != before) {
        ValueChanged.Raise(value);
    }
}

Ref<DropdownList> Dropdown::OpenList() const {
    return _list && _list->IsActiveAndEnabled() ? _list : Ref<DropdownList>();
}

void Dropdown::OnDisable() {
    // The base call makes the input router forget the button.
    Button::OnDisable();
    Close();
}

void Dropdown::Act() {
    if (!options.empty() && !OpenList()) {
        _list = Instantiate(list);
        _list->Picked.Add(this, &Dropdown::SetValue);
        _list->Open(GetRect(), options, Value());
    }
}

int Dropdown::Nearest(int index) const {
    // The lower bound comes last, so no options gives max(-1, 0) = 0.
    return std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
}

void Dropdown::Close() {
    if (const Ref<DropdownList> open = OpenList()) {
        open->Close();
    }
}

void Dropdown::Show() {
    label->SetText(options.empty() ? "" : options[Value()]);
}

} // namespace engine
