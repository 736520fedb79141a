/*
 * Holds the templates of the debug menu and the context that tells a new row where to go and which
 * templates to use.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"

namespace game {

// Declared only by name, because the headers that define these classes include this one.
class DDMButton;
class DDMCheckbox;
class DDMCheckboxSave;
class DDMDropdown;
class DDMDropdownSave;
class DDMInput;
class DDMInputButton;
class DDMLabel;
class DDMMain;
class DDMPage;
class DDMSlider;
class DDMSubmenu;

/// The templates that the debug menu is put together from.
class DebugItemsConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<DebugItemsConfig>& fields);

    engine::Template<DDMMain> MainPrefab;
    engine::Template<DDMPage> PagePrefab;
    engine::Template<DDMSubmenu> SubmenuPrefab;
    engine::Template<DDMLabel> LabelPrefab;
    engine::Template<DDMCheckbox> CheckboxPrefab;
    engine::Template<DDMInput> InputPrefab;
    engine::Template<DDMDropdown> DropdownPrefab;
    engine::Template<DDMDropdownSave> DropdownSavePrefab;
    engine::Template<DDMButton> ButtonPrefab;
    engine::Template<DDMInputButton> InputButtonPrefab;
    engine::Template<DDMCheckboxSave> CheckboxSavePrefab;
    engine::Template<DDMSlider> SliderPrefab;
};

/// Where the elements of a page go.
struct DDMContext {
    // DDMMain::CreatePage fills this struct by position, so the order of the members matters. The
    // rows in Elements.cpp use only Parent and Config.
    engine::Ref<DDMMain> Main;
    engine::Ref<engine::Transform> Parent;
    const DebugItemsConfig* Config = nullptr;
};

} // namespace game
