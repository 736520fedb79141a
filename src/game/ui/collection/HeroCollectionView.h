#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace game {

class HeroCardView;
class HeroData;
class HeroWindow;

/// A card for every hero of the game.
class HeroCollectionView : public engine::Component {
public:
    static void Describe(engine::Fields<HeroCollectionView>& fields);

    /// Builds the cards anew.
    virtual void Init(engine::Ref<HeroWindow> heroWindow);

    engine::Ref<HeroWindow> GetHeroWindow() const { return _heroWindow; }

    /// In the order they are shown.
    const std::vector<engine::Ref<HeroCardView>>& HeroCardViews() const { return _heroCardViews; }

    /// Empty if the hero has no card here.
    engine::Ref<HeroCardView> FindCard(const HeroData* heroData) const;
    void RefreshCard(const HeroData& heroData);

    /// Steps aside until a team slot is picked for the card's hero. It replaces any pick that was pending.
    void DeployHeroCard(engine::Ref<HeroCardView> heroCard);

    /// `swappedHeroData` is the hero who left the team, if any did.
    void OnSwapComplete(engine::Ref<HeroCardView> heroCard, const HeroData* swappedHeroData);

    /// Moves the mark from card to card, and saves. The team stays as it is.
    void EquipHero(const HeroData& heroData);

    void Activate();
    void DeActivate();

protected:
    virtual void SetupCards();
    virtual HeroCardView& AddCardView(const HeroData& heroData);

    void ClearCards();
    HeroCardView& AddBlankCard();

    std::vector<engine::Ref<HeroCardView>> _heroCardViews;
    bool _isTeamCardCollection = false;

private:
    engine::Template<HeroCardView> heroCardViewPrefab;
    engine::Ref<engine::Transform> container;

    engine::Ref<HeroWindow> _heroWindow;
    engine::Ref<HeroCardView> _selectedCardView;
    engine::Ref<HeroCardView> _equippedCardView;
};

} // namespace game
