/*
 * Provides the rows of the debug menu, from a plain label to a slider, and the page that holds
 * them. The rows with words share DDMLabelled, whose Add makes the row and sets its text, after
 * which the row's own Create fills in the rest. Each row keeps the caller's callback as a member
 * and connects its widget in OnFirstRun. Values and callbacks come in through Create alone, as the
 * rows offer callers no other way to change them.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/debug_menu/DebugItemsConfig.h"

// The rows that a page of the debug menu is made of. `Create` adds one to the context's page and sets its first value.
// A row listens only from its first run, so that value is never reported as a change. They know nothing of the game.

namespace game {

/// A first value: given as it is, or by a function that is asked once.
template <class T>
struct Initial {
    // The requires clause keeps the two constructors apart. A lambda without captures also
    // converts to bool, by way of a function pointer, so for Initial<bool> both would fit without
    // it. Neither constructor is explicit, so callers can pass a plain value or a lambda.
    template <std::convertible_to<T> Value>
        requires(!std::invocable<Value>)
    Initial(Value given) : value(std::move(given)) {}

    // Calls the function at once, while the argument is being converted, so the row only ever sees
    // a finished value.
    template <std::invocable Function>
    Initial(Function ask) : value(ask()) {}

    T value;
};

/// A row with words on it.
class DDMLabelled : public engine::Component {
public:
    // DDMLabel declares no version of its own and uses this one. The other rows with words take
    // these fields in through Inherit.
    static void Describe(engine::Fields<DDMLabelled>& fields);

protected:
    // Protected, so that a row is made through the Create of its class and not by outside code.
    template <class Row>
    static Row& Add(const DDMContext& context, const engine::Template<Row>& prefab, std::string_view label) {
        Row& row = *engine::Instantiate(prefab, context.Parent);
        // The cast compiles only for a Row that derives from DDMLabelled, and reaches the private
        // label through that base.
        static_cast<DDMLabelled&>(row)._label->SetText(label);
        return row;
    }

private:
    // Private, so the derived rows cannot change their words past Add.
    engine::Ref<engine::Text> _label;
};

// The plainest row: words only, without a widget to listen to.
class DDMLabel final : public DDMLabelled {
public:
    static void Create(const DDMContext& context, std::string_view text);
};

// Runs its callback at each press. The callback gets no arguments, so it must carry what it needs.
class DDMButton final : public DDMLabelled {
public:
    static void Describe(engine::Fields<DDMButton>& fields);
    static void Create(const DDMContext& context, std::string_view label, engine::Callback<> onClick);

private:
    void OnFirstRun() override { _button->Clicked.Add(_onClick); }

    engine::Ref<engine::Button> _button;
    engine::Callback<> _onClick;
};

/// Leads to another page.
class DDMSubmenu final : public DDMLabelled {
public:
    static void Describe(engine::Fields<DDMSubmenu>& fields);
    static void Create(const DDMContext& context, std::string_view label, engine::Callback<> action);

private:
    // The action usually opens a page through DDMMain, as the row itself knows nothing of pages.
    void OnFirstRun() override { _button->Clicked.Add(_action); }

    engine::Ref<engine::Button> _button;
    engine::Callback<> _action;
};

/// Reports every change of its text.
class DDMInput final : public DDMLabelled {
public:
    static void Describe(engine::Fields<DDMInput>& fields);
    static void Create(const DDMContext& context, std::string_view label, engine::ContentType contentType,
                       const Initial<std::string>& initText, engine::Callback<const std::string&> onChange);

private:
    void OnFirstRun() override { _input->ValueChanged.Add(_onChange); }

    engine::Ref<engine::InputField> _input;
    engine::Callback<const std::string&> _onChange;
};

/// Reports its text when its button is pressed.
class DDMInputButton final : public DDMLabelled {
public:
    static void Describe(engine::Fields<DDMInputButton>& fields);
    static void Create(const DDMContext& context, std::string_view label, std::string_view buttonLabel,
                       engine::ContentType contentType, const Initial<std::string>& initText,
                       engine::Callback<const std::string&> onClick);

private:
    // Adds a method of its own and not the caller's callback, because a click carries no text.
    void OnFirstRun() override { _button->Clicked.Add(this, &DDMInputButton::OnClick); }

    // Reads the field at the moment of the press, so what was typed and changed before that is not
    // reported.
    void OnClick() { _onClick(_input->GetText()); }

    engine::Ref<engine::InputField> _input;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _buttonLabel;
    engine::Callback<const std::string&> _onClick;
};

// Reports the new state of its switch. It is not final, because DDMCheckboxSave builds on it.
class DDMCheckbox : public DDMLabelled {
public:
    static void Describe(engine::Fields<DDMCheckbox>& fields);
    static void Create(const DDMContext& context, std::string_view label, Initial<bool> isOn,
                       engine::Callback<bool> onChange);

protected:
    void OnFirstRun() override { _toggle->ValueChanged.Add(_onChange); }

    // For the Create of this class and of DDMCheckboxSave. It has to come before the first run,
    // which connects the callback stored here.
    void Prepare(bool isOn, engine::Callback<bool> onChange);

private:
    engine::Ref<engine::Toggle> _toggle;
    engine::Callback<bool> _onChange;
};

/// With a second switch that says whether the value is to be kept.
class DDMCheckboxSave final : public DDMCheckbox {
public:
    static void Describe(engine::Fields<DDMCheckboxSave>& fields);
    static void Create(const DDMContext& context, std::string_view label, Initial<bool> isOn,
                       engine::Callback<bool> onChange, bool isSaved, engine::Callback<bool> onSave);

private:
    // Connects the second switch on top of what the base connects.
    void OnFirstRun() override;

    engine::Ref<engine::Toggle> _toggleSave;
    engine::Callback<bool> _onSave;
};

// Reports the index of the choice and not its text, so the caller must know the order of the
// options it has given.
class DDMDropdown : public DDMLabelled {
public:
    using Options = Initial<std::vector<std::string>>;

    static void Describe(engine::Fields<DDMDropdown>& fields);
    static void Create(const DDMContext& context, std::string_view label, const Options& options, Initial<int> index,
                       engine::Callback<int> onChange);

protected:
    void OnFirstRun() override { _dropdown->ValueChanged.Add(_onChange); }

    // The index counts within these options, from which the first choice is taken.
    void Prepare(const Options& options, int index, engine::Callback<int> onChange);

private:
    engine::Ref<engine::Dropdown> _dropdown;
    engine::Callback<int> _onChange;
};

// A dropdown with a switch beside it that says whether the choice is to be kept. The two report
// separately.
class DDMDropdownSave final : public DDMDropdown {
public:
    static void Describe(engine::Fields<DDMDropdownSave>& fields);
    static void Create(const DDMContext& context, std::string_view label, const Options& options, Initial<int> index,
                       engine::Callback<int> onChange, bool isSaved, engine::Callback<bool> onSave);

private:
    void OnFirstRun() override;

    engine::Ref<engine::Toggle> _toggle;
    engine::Callback<bool> _onSave;
};

// A slider with its lowest, highest and current value written out. It has no label, so a caller
// who wants a name for it adds a DDMLabel.
class DDMSlider final : public engine::Component {
public:
    static void Describe(engine::Fields<DDMSlider>& fields);
    static void Create(const DDMContext& context, float min, float max, float value,
                       engine::Callback<float> onValueChanged);

private:
    // Goes through a method of its own, because the text of the current value has to follow each
    // change as well.
    void OnFirstRun() override { _slider->ValueChanged.Add(this, &DDMSlider::OnValueChanged); }

    void OnValueChanged(float value);

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _minValue;
    engine::Ref<engine::Text> _maxValue;
    engine::Ref<engine::Text> _currentValue;
    engine::Callback<float> _onValueChanged;
};

// One page of the menu, with a header, two buttons and a place for its rows. It knows nothing of
// the other pages: what back and close do is handed in by its creator.
class DDMPage final : public engine::Component {
public:
    static void Describe(engine::Fields<DDMPage>& fields);

    /// Without a back action it has no back button.
    static engine::Ref<DDMPage> Create(const DebugItemsConfig& config, engine::Ref<engine::Transform> parent,
                                       std::string_view label, engine::Callback<> backAction,
                                       engine::Callback<> closeAction);

    // DDMMain passes this on as the context's Parent, which is how the rows end up on this page.
    engine::Ref<engine::Transform> ContentParent() const { return _contentParent; }

private:
    void OnFirstRun() override;

    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _header;
    engine::Ref<engine::Transform> _contentParent;
    // Empty on the root page, which has nothing to go back to.
    engine::Callback<> _backAction;
    engine::Callback<> _closeAction;
};

} // namespace game
