/*
 * Registers the debug menu's config asset and its components.
 */
#include "game/debug_menu/DebugMenuTypes.h"

#include "engine/assets/Fields.h"
#include "game/debug_menu/DDMMain.h"
#include "game/debug_menu/Elements.h"

using namespace engine;

namespace game {

void RegisterDebugMenuTypes(TypeRegistry& types) {
    types.AddAssets<DebugItemsConfig>();
    // Lists each class that has a template in DebugItemsConfig. DDMLabelled is only a base and is
    // left out.
    types.AddComponents<DDMButton, DDMCheckbox, DDMCheckboxSave, DDMDropdown, DDMDropdownSave, DDMInput, DDMInputButton,
                        DDMLabel, DDMMain, DDMPage, DDMSlider, DDMSubmenu>();
}

} // namespace game
