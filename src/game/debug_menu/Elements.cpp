/*
 * Builds the rows and pages of the debug menu from the config's templates. A Create instantiates
 * the template under its parent, writes the first values into the widgets and stores the caller's
 * callback. Only later, in OnFirstRun, is that callback added to the widget's event. It must
 * therefore be stored before the first run, and a subclass that overrides OnFirstRun has to call
 * its base's version too.
 */
#include "game/debug_menu/Elements.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {
namespace {

// Shared by both rows that have a text field.
void Prepare(InputField& input, ContentType contentType, std::string_view text) {
    input.SetText(text);
    input.SetContentType(contentType);
}

std::string WithUpToTwoDecimals(float value) {
    std::string text = fmt::format("{:.2f}", value);
    // Stops at the point at the latest, so 100.00 turns into "100." and keeps the zeros before it.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    // A small negative value such as -0.001 is formatted as "-0.00" and would end up as "-0".
    return text == "-0" ? "0" : text;
}

} // namespace

void DDMLabelled::Describe(Fields<DDMLabelled>& fields) {
    fields.Add("label", &DDMLabelled::_label);
}

void DDMLabel::Create(const DDMContext& context, std::string_view text) {
    Add(context, context.Config->LabelPrefab, text);
}

void DDMButton::Describe(Fields<DDMButton>& fields) {
    fields.Inherit<DDMLabelled>();
    fields.Add("button", &DDMButton::_button);
}

// Add returns the row as its own type, which lets each Create reach the private members of its
// class.
void DDMButton::Create(const DDMContext& context, std::string_view label, Callback<> onClick) {
    Add(context, context.Config->ButtonPrefab, label)._onClick = std::move(onClick);
}

void DDMSubmenu::Describe(Fields<DDMSubmenu>& fields) {
    fields.Inherit<DDMLabelled>();
    fields.Add("button", &DDMSubmenu::_button);
}

// The mark in front is put on here, so callers pass the bare name: "Wallet" shows as "> Wallet".
void DDMSubmenu::Create(const DDMContext& context, std::string_view label, Callback<> action) {
    Add(context, context.Config->SubmenuPrefab, fmt::format("> {}", label))._action = std::move(action);
}

void DDMInput::Describe(Fields<DDMInput>& fields) {
    fields.Inherit<DDMLabelled>();
    fields.Add("input", &DDMInput::_input);
}

// The callback also gets half-typed text and has to cope with it, as the level number field does
// by ignoring what it cannot use.
void DDMInput::Create(const DDMContext& context, std::string_view label, ContentType contentType,
                      const Initial<std::string>& initText, Callback<const std::string&> onChange) {
    DDMInput& row = Add(context, context.Config->InputPrefab, label);
    row._onChange = std::move(onChange);
    Prepare(*row._input, contentType, initText.value);
}

void DDMInputButton::Describe(Fields<DDMInputButton>& fields) {
    fields.Inherit<DDMLabelled>();
    fields.Add("input", &DDMInputButton::_input);
    fields.Add("button", &DDMInputButton::_button);
    fields.Add("buttonLabel", &DDMInputButton::_buttonLabel);
}

// The label names the row, while buttonLabel is the text on the button itself.
void DDMInputButton::Create(const DDMContext& context, std::string_view label, std::string_view buttonLabel,
                            ContentType contentType, const Initial<std::string>& initText,
                            Callback<const std::string&> onClick) {
    DDMInputButton& row = Add(context, context.Config->InputButtonPrefab, label);
    row._buttonLabel->SetText(buttonLabel);
    row._onClick = std::move(onClick);
    Prepare(*row._input, contentType, initText.value);
}

void DDMCheckbox::Describe(Fields<DDMCheckbox>& fields) {
    fields.Inherit<DDMLabelled>();
    fields.Add("toggle", &DDMCheckbox::_toggle);
}

void DDMCheckbox::Create(const DDMContext& context, std::string_view label, Initial<bool> isOn,
                         Callback<bool> onChange) {
    Add(context, context.Config->CheckboxPrefab, label).Prepare(isOn.value, std::move(onChange));
}

// Kept apart from Create so that DDMCheckboxSave can fill the inherited part, whose members are
// private to this class.
void DDMCheckbox::Prepare(bool isOn, Callback<bool> onChange) {
    _toggle->SetOn(isOn);
    _onChange = std::move(onChange);
}

// Takes in the fields of DDMCheckbox, which takes in those of DDMLabelled in turn, so the label is
// covered as well.
void DDMCheckboxSave::Describe(Fields<DDMCheckboxSave>& fields) {
    fields.Inherit<DDMCheckbox>();
    fields.Add("toggleSave", &DDMCheckboxSave::_toggleSave);
}

// The two switches work apart from each other: onChange hears only of the value, and onSave only
// of whether to keep it.
void DDMCheckboxSave::Create(const DDMContext& context, std::string_view label, Initial<bool> isOn,
                             Callback<bool> onChange, bool isSaved, Callback<bool> onSave) {
    DDMCheckboxSave& row = Add(context, context.Config->CheckboxSavePrefab, label);
    row.Prepare(isOn.value, std::move(onChange));
    row._toggleSave->SetOn(isSaved);
    row._onSave = std::move(onSave);
}

void DDMCheckboxSave::OnFirstRun() {
    // The override replaces the base's version, so without this call the first switch would move
    // but report nothing.
    DDMCheckbox::OnFirstRun();
    _toggleSave->ValueChanged.Add(_onSave);
}

void DDMDropdown::Describe(Fields<DDMDropdown>& fields) {
    fields.Inherit<DDMLabelled>();
    fields.Add("dropdown", &DDMDropdown::_dropdown);
}

void DDMDropdown::Create(const DDMContext& context, std::string_view label, const Options& options, Initial<int> index,
                         Callback<int> onChange) {
    Add(context, context.Config->DropdownPrefab, label).Prepare(options, index.value, std::move(onChange));
}

void DDMDropdown::Prepare(const Options& options, int index, Callback<int> onChange) {
    // The options go in first, since the index picks one of them.
    _dropdown->SetOptions(options.value);
    _dropdown->SetValue(index);
    _onChange = std::move(onChange);
}

void DDMDropdownSave::Describe(Fields<DDMDropdownSave>& fields) {
    fields.Inherit<DDMDropdown>();
    // This is the switch for saving. The dropdown itself is described by the base.
    fields.Add("toggle", &DDMDropdownSave::_toggle);
}

void DDMDropdownSave::Create(const DDMContext& context, std::string_view label, const Options& options,
                             Initial<int> index, Callback<int> onChange, bool isSaved, Callback<bool> onSave) {
    DDMDropdownSave& row = Add(context, context.Config->DropdownSavePrefab, label);
    row.Prepare(options, index.value, std::move(onChange));
    row._toggle->SetOn(isSaved);
    row._onSave = std::move(onSave);
}

void DDMDropdownSave::OnFirstRun() {
    // Connects the dropdown. Only the switch for saving is left to add here.
    DDMDropdown::OnFirstRun();
    _toggle->ValueChanged.Add(_onSave);
}

// Nothing is inherited here, because the slider row derives straight from Component and has no
// label.
void DDMSlider::Describe(Fields<DDMSlider>& fields) {
    fields.Add("slider", &DDMSlider::_slider);
    fields.Add("minValue", &DDMSlider::_minValue);
    fields.Add("maxValue", &DDMSlider::_maxValue);
    fields.Add("currentValue", &DDMSlider::_currentValue);
}

void DDMSlider::Create(const DDMContext& context, float min, float max, float value, Callback<float> onValueChanged) {
    DDMSlider& row = *Instantiate(context.Config->SliderPrefab, context.Parent);
    row._minValue->SetText(WithUpToTwoDecimals(min));
    row._maxValue->SetText(WithUpToTwoDecimals(max));
    row._currentValue->SetText(WithUpToTwoDecimals(value));
    // The range goes in before the value, so that the value is set on the caller's scale and not
    // on the template's.
    row._slider->SetRange(min, max);
    row._slider->SetValue(value);
    row._onValueChanged = std::move(onValueChanged);
}

// The caller gets the exact value and only the text is rounded: 0.126 is reported, but "0.13" is
// shown. The texts for the two ends stay as Create has set them.
void DDMSlider::OnValueChanged(float value) {
    _onValueChanged(value);
    _currentValue->SetText(WithUpToTwoDecimals(value));
}

void DDMPage::Describe(Fields<DDMPage>& fields) {
    fields.Add("backButton", &DDMPage::_backButton);
    fields.Add("closeButton", &DDMPage::_closeButton);
    fields.Add("header", &DDMPage::_header);
    fields.Add("contentParent", &DDMPage::_contentParent);
}

// The page hangs under the given parent, which for DDMMain is the menu's own transform, so
// destroying the menu takes its pages along.
Ref<DDMPage> DDMPage::Create(const DebugItemsConfig& config, Ref<Transform> parent, std::string_view label,
                             Callback<> backAction, Callback<> closeAction) {
    const Ref<DDMPage> page = Instantiate(config.PagePrefab, parent);
    page->_header->SetText(label);
    // Has to be read before the move below, which may leave backAction empty.
    page->_backButton->Object().SetActive(bool(backAction));
    page->_backAction = std::move(backAction);
    page->_closeAction = std::move(closeAction);
    return page;
}

void DDMPage::OnFirstRun() {
    // On the root page this action is empty, but the button is hidden there.
    _backButton->Clicked.Add(_backAction);
    _closeButton->Clicked.Add(_closeAction);
}

} // namespace game
