/*
 * Describes the fields of the debug menu's config, one for each template that the header declares.
 */
#include "game/debug_menu/DebugItemsConfig.h"

#include "engine/assets/Fields.h"
#include "game/debug_menu/DDMMain.h"
#include "game/debug_menu/Elements.h"

using namespace engine;

namespace game {

// The names are plain strings and do not follow when a member is renamed. A new template needs a
// line of its own here. None is marked optional, so the config is expected to fill them all.
void DebugItemsConfig::Describe(Fields<DebugItemsConfig>& fields) {
    fields.Add("MainPrefab", &DebugItemsConfig::MainPrefab);
    fields.Add("PagePrefab", &DebugItemsConfig::PagePrefab);
    fields.Add("SubmenuPrefab", &DebugItemsConfig::SubmenuPrefab);
    fields.Add("LabelPrefab", &DebugItemsConfig::LabelPrefab);
    fields.Add("CheckboxPrefab", &DebugItemsConfig::CheckboxPrefab);
    fields.Add("InputPrefab", &DebugItemsConfig::InputPrefab);
    fields.Add("DropdownPrefab", &DebugItemsConfig::DropdownPrefab);
    fields.Add("DropdownSavePrefab", &DebugItemsConfig::DropdownSavePrefab);
    fields.Add("ButtonPrefab", &DebugItemsConfig::ButtonPrefab);
    fields.Add("InputButtonPrefab", &DebugItemsConfig::InputButtonPrefab);
    fields.Add("CheckboxSavePrefab", &DebugItemsConfig::CheckboxSavePrefab);
    fields.Add("SliderPrefab", &DebugItemsConfig::SliderPrefab);
}

} // namespace game
