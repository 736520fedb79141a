/*
 * Declares a popup that consists of a field description and private members, with its behaviour
 * coming from the base window.
 */
#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "game/ui/windows/Window.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

// Declaring the name is enough for the template member below; the .cpp includes the full type.
class CardStatView;

/// The sheet of a unit's card. It shows what its template says.
class UnitCardDetailsPopup final : public Window {
public:
    static void Describe(engine::Fields<UnitCardDetailsPopup>& fields);

private:
    engine::Ref<engine::Transform> statsContainer;
    engine::Template<CardStatView> cardStatViewPrefab;
    engine::Ref<engine::Button> upgradeButton;

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> rarityText;
    engine::Ref<engine::Text> elixirCostText;
    engine::Ref<engine::Text> upgradeCostText;
    engine::Ref<engine::Text> bestMultiplierText;
    // The three places stand side by side, so any space or line break has to come from the values
    // put in.
    std::string upgradeCostTextFormat = "Upgrade{0}{1}{2}";
    // Only the inserted value is orange; the word before it keeps the label's colour.
    std::string bestMultiplierTextFormat = "ATK <color=orange>{0}</color>";

    engine::Ref<engine::Image> rarityBackgroundImage;
    engine::Ref<engine::Image> bestResourceImage;
    engine::Ref<engine::Image> worstResourceImage;
    engine::Ref<engine::Image> characterImage;
};

} // namespace game
