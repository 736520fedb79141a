#pragma once

#include "game/ui/collection/HeroCollectionView.h"

namespace game {

/// The player's team: card i is slot i. Two picks make a swap, and the first may be a card of the collection.
class TeamCollectionView final : public HeroCollectionView {
public:
    /// A pick. Picking the same card again takes it back.
    void SwitchHero(engine::Ref<HeroCardView> heroCard);

    /// Forgets the first pick, if one is pending.
    void EndSwap();

    void UpdateHeroCard(const HeroData& heroData);
    void ShakeAllCards();
    void StopShakeAllCards();

private:
    void SetupCards() override;
    void AddEmptySlot();

    void BeginSwap(engine::Ref<HeroCardView> firstPick);
    void SwitchBetweenTeamCards(HeroCardView& a, HeroCardView& b);
    void SwitchBetweenCardSections(HeroCardView& deployCard, HeroCardView& teamCard);

    engine::Ref<HeroCardView> _heroCardA;
};

} // namespace game
