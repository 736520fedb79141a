/*
 * Switches the look of a card by turning lists of objects on and off, and plays the upgrade
 * effect. The lists come from the template, so a state setter needs little more than a boolean.
 * Creation connects the button to the click handler that the derived class supplies.
 */
#include "game/ui/collection/CardView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/configs/ColorConfig.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/tools/TransformExtension.h"

using namespace engine;

namespace game {

void CardView::Describe(Fields<CardView>& fields) {
    fields.Add("badge", &CardView::badge);
    fields.Add("button", &CardView::button);
    fields.Add("iconImages", &CardView::iconImages);
    fields.Add("rarityImages", &CardView::rarityImages);
    fields.Add("levelText", &CardView::levelText);
    fields.Add("cardNameText", &CardView::cardNameText);
    fields.Add("activateOnReadyForUpgrade", &CardView::activateOnReadyForUpgrade);
    fields.Add("activateOnLocked", &CardView::activateOnLocked);
    fields.Add("deactivateOnLocked", &CardView::deactivateOnLocked);
    fields.Add("activateOnEquipped", &CardView::activateOnEquipped);
    fields.Add("activeOnNotEquipped", &CardView::activeOnNotEquipped);
    fields.Add("activateOnEmpty", &CardView::activateOnEmpty);
    fields.Add("deactivateOnEmpty", &CardView::deactivateOnEmpty);
    fields.Add("activeIfTeamCard", &CardView::activeIfTeamCard);
    fields.Add("activeIfNotTeamCard", &CardView::activeIfNotTeamCard);
    fields.Add("flashImage", &CardView::flashImage);
    fields.Add("flashColor", &CardView::flashColor);
    fields.Add("flashImageOriginalColor", &CardView::flashImageOriginalColor);
    fields.Add("flashDuration", &CardView::flashDuration).AtLeast(0.0f);
    fields.Add("flashScale", &CardView::flashScale);
    fields.Add("scaleEase", &CardView::scaleEase);
}

void CardView::OnCreate() {
    // Kept because `UpgradeFx` uses it both as the target of the punch and to find an earlier
    // punch to end.
    rectTransform = RectOf(*this);
    // The handler is virtual, so a click reaches the override of the derived class.
    button->Clicked.Add(this, &CardView::OnButtonClicked);
    badge->SetActive(false);
}

void CardView::SetUnlocked(bool isUnlocked) {
    // The two lists mirror each other: an unlocked card hides the first and shows the second.
    SetAllActive(activateOnLocked, !isUnlocked);
    SetAllActive(deactivateOnLocked, isUnlocked);
}

void CardView::SetReadyToUpgrade(bool isReady, bool /*isUnlocked*/) {
    SetAllActive(activateOnReadyForUpgrade, isReady);
}

void CardView::SetRarity(ItemRarity rarity) {
    for (const Ref<Image>& image : rarityImages) {
        image->SetColor(ConfigsData::ColorConfig()->GetRarityColor(rarity));
    }
}

void CardView::UpgradeFx() {
    // A punch that was cut short would leave the card larger with every quick upgrade.
    KillTweens(rectTransform, Ending::Complete);
    // The flash can be dropped midway, because the next sequence ends on `flashImageOriginalColor`
    // whatever colour it starts from.
    KillTweens(flashImage);
    // The punch has no z part, so the card grows only in its own plane.
    PunchScale(rectTransform, Vec3(flashScale, 0.0f), flashDuration, {.vibrato = 1, .elasticity = 0.0f})
        .SetEase(scaleEase);
    // Half the time goes to the flash colour and half to the way back. With a duration of 0.4 each
    // leg takes 0.2, so the flash lasts as long as the punch.
    StartSequence(flashImage)
        .Append(TweenColor(flashImage, flashColor, flashDuration * 0.5f))
        .Append(TweenColor(flashImage, flashImageOriginalColor, flashDuration * 0.5f));
}

} // namespace game
