/*
 * Ties the popup's members to the names under which its template stores them, and does nothing
 * else. Showing and closing are left to the base window, and the texts and pictures are not
 * changed from here.
 */
#include "game/ui/collection/UnitCardDetailsPopup.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/collection/StatViews.h"

using namespace engine;

namespace game {

void UnitCardDetailsPopup::Describe(Fields<UnitCardDetailsPopup>& fields) {
    // Adds the base window's own fields, which the list below does not repeat.
    fields.Inherit<Window>();
    fields.Add("statsContainer", &UnitCardDetailsPopup::statsContainer);
    fields.Add("cardStatViewPrefab", &UnitCardDetailsPopup::cardStatViewPrefab);
    fields.Add("upgradeButton", &UnitCardDetailsPopup::upgradeButton);
    fields.Add("nameText", &UnitCardDetailsPopup::nameText);
    fields.Add("descriptionText", &UnitCardDetailsPopup::descriptionText);
    fields.Add("levelText", &UnitCardDetailsPopup::levelText);
    fields.Add("rarityText", &UnitCardDetailsPopup::rarityText);
    fields.Add("elixirCostText", &UnitCardDetailsPopup::elixirCostText);
    fields.Add("upgradeCostText", &UnitCardDetailsPopup::upgradeCostText);
    fields.Add("bestMultiplierText", &UnitCardDetailsPopup::bestMultiplierText);
    // The two formats are plain strings with defaults in the class, unlike the references to texts
    // and images around them.
    fields.Add("upgradeCostTextFormat", &UnitCardDetailsPopup::upgradeCostTextFormat);
    fields.Add("bestMultiplierTextFormat", &UnitCardDetailsPopup::bestMultiplierTextFormat);
    fields.Add("rarityBackgroundImage", &UnitCardDetailsPopup::rarityBackgroundImage);
    fields.Add("bestResourceImage", &UnitCardDetailsPopup::bestResourceImage);
    fields.Add("worstResourceImage", &UnitCardDetailsPopup::worstResourceImage);
    fields.Add("characterImage", &UnitCardDetailsPopup::characterImage);
}

} // namespace game
