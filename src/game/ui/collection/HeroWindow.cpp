/*
 * Holds the collection and the team view, and the hint and recruit picture that they share. The
 * two views reach each other through this window, which each receives in Init. Show rebuilds both
 * sets of cards, so changes made while the window was closed appear, and Close saves the game.
 */
#include "game/ui/collection/HeroWindow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/ui/collection/TeamCollectionView.h"

using namespace engine;

namespace game {

void HeroWindow::Describe(Fields<HeroWindow>& fields) {
    fields.Inherit<Window>();
    // The keys are separate strings, and some differ from the member in case, so renaming a member
    // does not rename its key.
    fields.Add("HeroCollectionView", &HeroWindow::heroCollectionView);
    fields.Add("TeamCollectionView", &HeroWindow::teamCollectionView);
    fields.Add("SelectSlotInfo", &HeroWindow::selectSlotInfo);
    fields.Add("recruit", &HeroWindow::recruit);
    fields.Add("recruitImage", &HeroWindow::recruitImage);
    fields.Add("canvasGroup", &HeroWindow::canvasGroup);
}

HeroCollectionView& HeroWindow::GetHeroCollectionView() const {
    return *heroCollectionView;
}

TeamCollectionView& HeroWindow::GetTeamCollectionView() const {
    return *teamCollectionView;
}

GameObject& HeroWindow::SelectSlotInfo() const {
    return *selectSlotInfo;
}

void HeroWindow::ActivateSelectSlotInfo() {
    selectSlotInfo->SetActive(true);
}

void HeroWindow::DeActivateSelectSlotInfo() {
    selectSlotInfo->SetActive(false);
}

void HeroWindow::ShowRecruit(const HeroData* heroData) {
    recruit->SetActive(heroData != nullptr);
    // The sprite is cleared along with the object, so no earlier hero's picture is left behind.
    recruitImage->SetSprite(heroData != nullptr ? heroData->HeroFullImage : nullptr);
}

void HeroWindow::Show() {
    Window::Show();
    heroCollectionView->Init(this);
    teamCollectionView->Init(this);
}

void HeroWindow::Close() {
    Window::Close();
    Service::Save().SaveGame(kDefaultSave);
}

} // namespace game
