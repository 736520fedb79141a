/*
 * Fills in one selectable avatar: `SetUp` sets the picture and the first state of the selection
 * mark, `SwitchSelectionIndicator` later changes the mark alone, and `GetButton` lets the owner
 * attach the click handling, since the element attaches none.
 */
#include "game/ui/screens/AvatarElement.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace game {

void AvatarElement::Describe(Fields<AvatarElement>& fields) {
    fields.Add("Button", &AvatarElement::button);
    fields.Add("avatarImage", &AvatarElement::avatarImage);
    fields.Add("selectedIndicator", &AvatarElement::selectedIndicator);
}

Button& AvatarElement::GetButton() const {
    return *button;
}

void AvatarElement::SetUp(const Sprite* avatarSprite, bool isSelected) {
    avatarImage->SetSprite(avatarSprite);
    SwitchSelectionIndicator(isSelected);
}

void AvatarElement::SwitchSelectionIndicator(bool isSelected) {
    selectedIndicator->SetActive(isSelected);
}

} // namespace game
