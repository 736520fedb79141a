/*
 * Builds one card for each hero in the upgrades config and keeps the card list in step with the
 * children of the container. Init stores the window and hands over to the virtual SetupCards, so
 * the team view can reuse the frame with its own source of heroes. A deploy is a round trip:
 * DeployHeroCard hides this view and passes the card to the team view as a first pick, and the
 * team view calls OnSwapComplete once a slot is filled, which brings this view back.
 */
#include "game/ui/collection/HeroCollectionView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/saves/SaveService.h"
#include "game/frame/tools/DestroyExtension.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/UpgradesConfig.h"
#include "game/ui/collection/HeroCardView.h"
#include "game/ui/collection/HeroWindow.h"
#include "game/ui/collection/TeamCollectionView.h"
#include "game/ui/tutorial/TutorialButton.h"

using namespace engine;

namespace game {

void HeroCollectionView::Describe(Fields<HeroCollectionView>& fields) {
    fields.Add("heroCardViewPrefab", &HeroCollectionView::heroCardViewPrefab);
    fields.Add("container", &HeroCollectionView::container);
}

void HeroCollectionView::Init(Ref<HeroWindow> heroWindow) {
    _heroWindow = heroWindow;
    // Must be set before the cards are made, because AddBlankCard passes it to each new card. The
    // team view's SetupCards turns it on.
    _isTeamCardCollection = false;
    SetupCards();
}

void HeroCollectionView::SetupCards() {
    ClearCards();
    for (const HeroData* hero : ConfigsData::Upgrades()->HeroDatas()) {
        AddCardView(*hero);
    }
    if (const Ref<HeroCardView> card = FindCard(Service::TrophyRoad().GetHeroRewardInOrder(1))) {
        TutorialButton::AddTo(*card->UpgradeButton, ButtonName::UpgradeHeroButton);
    }
    if (const Ref<HeroCardView> card = FindCard(Service::TrophyRoad().GetHeroRewardInOrder(3))) {
        TutorialButton::AddTo(*card->DeployButton, ButtonName::DeployHeroButton);
    }
}

void HeroCollectionView::ClearCards() {
    // The old children must be gone before new cards are added: the team view reads slots from
    // sibling indices, and leftovers would shift them.
    DestroyImmediateAllChildren(*container);
    _heroCardViews.clear();
}

HeroCardView& HeroCollectionView::AddBlankCard() {
    // The reference is to the card and not to the vector's element, so it stays valid when the
    // vector grows.
    HeroCardView& card = *_heroCardViews.emplace_back(Instantiate(heroCardViewPrefab, container));
    card.SetAsTeamCard(_isTeamCardCollection);
    return card;
}

HeroCardView& HeroCollectionView::AddCardView(const HeroData& heroData) {
    HeroCardView& card = AddBlankCard();
    card.Setup(this, heroData);
    if (Service::Player().IsHeroEquipped(heroData.Name())) {
        card.SetEquipped();
    } else {
        card.SetUnequipped();
    }
    return card;
}

Ref<HeroCardView> HeroCollectionView::FindCard(const HeroData* heroData) const {
    // Heroes are compared by address. A null hero gives an empty result even if the search stops
    // at a card that has no data.
    const auto found = std::ranges::find(_heroCardViews, heroData, &HeroCardView::GetHeroData);
    return heroData != nullptr && found != _heroCardViews.end() ? *found : Ref<HeroCardView>();
}

void HeroCollectionView::RefreshCard(const HeroData& heroData) {
    if (const Ref<HeroCardView> card = FindCard(&heroData)) {
        card->Setup(this, heroData);
    }
}

void HeroCollectionView::DeployHeroCard(Ref<HeroCardView> heroCard) {
    TeamCollectionView& team = _heroWindow->GetTeamCollectionView();
    // Has to come first: with an older pick still pending, SwitchHero below would take this card
    // as the second pick and finish that swap.
    team.EndSwap();
    // Stored before DeActivate, which reads it to show the recruit's picture.
    _selectedCardView = heroCard;
    DeActivate();
    team.SwitchHero(heroCard);
}

void HeroCollectionView::OnSwapComplete(Ref<HeroCardView> heroCard, const HeroData* swappedHeroData) {
    if (_selectedCardView == heroCard) {
        heroCard->SetEquipped();
        _selectedCardView = {};
        Activate();
    }
    // If the slot was empty, the swapped hero is null, FindCard returns nothing and no card loses
    // its mark.
    if (const Ref<HeroCardView> swapped = FindCard(swappedHeroData)) {
        swapped->SetUnequipped();
    }
}

void HeroCollectionView::EquipHero(const HeroData& heroData) {
    // Empty until the first call, when there is no earlier mark to take off.
    if (_equippedCardView) {
        _equippedCardView->SetUnequipped();
    }
    _equippedCardView = FindCard(&heroData);
    _equippedCardView->SetEquipped();
    Service::Save().SaveGame(kDefaultSave);
}

void HeroCollectionView::Activate() {
    _heroWindow->DeActivateSelectSlotInfo();
    _heroWindow->ShowRecruit(nullptr);
    Object().SetActive(true);
}

void HeroCollectionView::DeActivate() {
    _heroWindow->ActivateSelectSlotInfo();
    _heroWindow->ShowRecruit(_selectedCardView ? _selectedCardView->GetHeroData() : nullptr);
    Object().SetActive(false);
}

} // namespace game
