/*
 * Shows the team as cards and carries out swaps in two picks. The state of a swap is _heroCardA
 * alone: empty means that the next pick is the first. SwitchHero chooses between starting, taking
 * back and finishing a swap. A finished swap is written to the player service, then saved, and
 * only then is the pick forgotten. Card list, sibling order and team slots must agree throughout,
 * because the slot is read from the card's place among its siblings.
 */
#include "game/ui/collection/TeamCollectionView.h"

#include "engine/ui/Button.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/ui/collection/CardShake.h"
#include "game/ui/collection/HeroCardView.h"
#include "game/ui/collection/HeroWindow.h"
#include "game/ui/tutorial/TutorialButton.h"

using namespace engine;

namespace game {

namespace {

int SlotOf(const HeroCardView& teamCard) {
    return teamCard.GetTransform().SiblingIndex();
}

// Hero and slot are both read from the card, so it must already hold its new hero and stand in its
// new place.
void PutIntoTeam(const HeroCardView& teamCard) {
    Service::Player().UpdateHeroAtIndex(teamCard.GetHeroData()->Name(), SlotOf(teamCard));
}

/// A game quit from this page closes no window, so a new team is saved as soon as it is made.
void KeepTeam() {
    Service::Save().SaveGame(kDefaultSave);
}

// StopShakeAllCards undoes both of these steps.
void Offer(HeroCardView& card) {
    card.ReadyToSwitch();
    card.GetCardShake().StartShake();
}

} // namespace

void TeamCollectionView::SetupCards() {
    _isTeamCardCollection = true;
    ClearCards();
    // An empty slot gets a card too, so that later cards keep their number: in a team of hero,
    // nobody, hero, the last one is still card 2.
    for (const HeroData* hero : Service::Player().Team()) {
        if (hero != nullptr) {
            AddCardView(*hero);
        } else {
            AddEmptySlot();
        }
    }
    if (const Ref<HeroCardView> card = FindCard(Service::TrophyRoad().GetHeroRewardInOrder(2))) {
        TutorialButton::AddTo(*card->SwitchButton, ButtonName::SwapHeroButton);
    }
}

void TeamCollectionView::AddEmptySlot() {
    AddBlankCard().SetEmpty();
}

void TeamCollectionView::SwitchHero(Ref<HeroCardView> heroCard) {
    if (!_heroCardA) {
        BeginSwap(heroCard);
    } else if (_heroCardA == heroCard) {
        EndSwap();
    } else if (_heroCardA->IsTeamCard()) {
        SwitchBetweenTeamCards(*_heroCardA, *heroCard);
    } else {
        SwitchBetweenCardSections(*_heroCardA, *heroCard);
    }
}

void TeamCollectionView::BeginSwap(Ref<HeroCardView> firstPick) {
    _heroCardA = firstPick;
    for (const Ref<HeroCardView>& card : _heroCardViews) {
        // If the first pick is from the collection, it matches no card here and the whole team is
        // offered.
        if (card != firstPick) {
            Offer(*card);
        }
    }
    GetHeroWindow()->ActivateSelectSlotInfo();
}

void TeamCollectionView::EndSwap() {
    _heroCardA = {};
    GetHeroWindow()->DeActivateSelectSlotInfo();
    StopShakeAllCards();
}

void TeamCollectionView::SwitchBetweenTeamCards(HeroCardView& a, HeroCardView& b) {
    if (a.IsEmpty() || b.IsEmpty()) {
        StopShakeAllCards();
        return;
    }
    // Both slots are read before anything moves, since moving one card can shift the other. With a
    // in slot 1 and b in slot 3, a goes to 3, b slips to 2 and is then put in 1.
    const int slotOfA = SlotOf(a);
    const int slotOfB = SlotOf(b);
    a.GetTransform().SetSiblingIndex(slotOfB);
    b.GetTransform().SetSiblingIndex(slotOfA);
    // Keeps card i at slot i in the list as well.
    std::swap(_heroCardViews[slotOfA], _heroCardViews[slotOfB]);
    PutIntoTeam(a);
    PutIntoTeam(b);
    KeepTeam();
    EndSwap();
}

void TeamCollectionView::SwitchBetweenCardSections(HeroCardView& deployCard, HeroCardView& teamCard) {
    // Taken before Setup gives the card its new hero, after which the old one could no longer be
    // read from it.
    const HeroData* swapped = teamCard.GetHeroData();
    teamCard.Setup(this, *deployCard.GetHeroData());
    PutIntoTeam(teamCard);
    KeepTeam();
    // Marks the collection's card as equipped, unmarks the hero who left and shows the collection
    // again.
    GetHeroWindow()->GetHeroCollectionView().OnSwapComplete(deployCard, swapped);
    EndSwap();
}

void TeamCollectionView::UpdateHeroCard(const HeroData& heroData) {
    for (const Ref<HeroCardView>& card : _heroCardViews) {
        // Compared by address, so the argument must be the same object that the card was set up
        // with.
        if (card->GetHeroData() == &heroData) {
            card->RefrestStats();
        }
    }
}

void TeamCollectionView::ShakeAllCards() {
    for (const Ref<HeroCardView>& card : _heroCardViews) {
        Offer(*card);
    }
}

void TeamCollectionView::StopShakeAllCards() {
    // Goes over the first pick as well, though BeginSwap did not offer it.
    for (const Ref<HeroCardView>& card : _heroCardViews) {
        card->NotReadyToSwitch();
        card->GetCardShake().StopShake();
    }
}

} // namespace game
