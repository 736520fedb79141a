#pragma once

#include <string>
#include <vector>

#include "engine/ui/DropdownList.h"
#include "engine/ui/Text.h"

namespace engine {

/// A button that shows one of several options, and opens a list to pick another from.
class Dropdown final : public Button {
public:
    static void Describe(Fields<Dropdown>& fields);

    const std::vector<std::string>& Options() const { return options; }

    /// Closes the list, and brings the value among the new options.
    void SetOptions(std::vector<std::string> newOptions);

    /// The index of the selected option; 0 if there are none.
    int Value() const { return Nearest(value); }
    void SetValue(int index);

    /// Empty while it is closed.
    Ref<DropdownList> OpenList() const;

    /// For every change, the player's or the program's.
    Event<int> ValueChanged;

private:
    void OnCreate() override { Show(); }
    void OnDisable() override;
    void Act() override;

    int Nearest(int index) const;
    void Close();
    void Show();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    Template<DropdownList> list;

    Ref<DropdownList> _list;
};

} // namespace engine
