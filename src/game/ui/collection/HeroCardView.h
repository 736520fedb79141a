#pragma once

#include "game/ui/collection/CardView.h"

namespace game {

class CardShake;
class HeroData;

/// A hero of the collection, to unlock, upgrade and deploy; or a slot of the team, to swap.
class HeroCardView final : public CardView {
public:
    static void Describe(engine::Fields<HeroCardView>& fields);

    /// Null on a team slot that has never been filled.
    const HeroData* GetHeroData() const { return _heroData; }
    CardShake& GetCardShake() const;
    bool IsTeamCard() const { return _isTeamCard; }
    bool IsEmpty() const { return _isEmpty; }

    void Setup(engine::Ref<HeroCollectionView> heroCollectionView, const HeroData& heroData);
    void SetData(const HeroData& heroData);
    void RefrestStats();
    void UpdatePrices();

    void SetAsTeamCard(bool isTeamCard);
    void SetEmpty();
    void SetNoEmpty();
    void SetEquipped();
    void SetUnequipped();
    void SetUnlocked(bool isUnlocked) override;

    /// Offers the card as the second pick of a swap.
    void ReadyToSwitch();
    void NotReadyToSwitch();

    /// Buys the hero, if it is locked and the wallet can pay.
    void OnUnlockButtonClicked();

    engine::Ref<engine::Button> SwitchButton;
    engine::Ref<engine::Button> emptySwitchButton;
    engine::Ref<engine::Button> DeployButton;
    engine::Ref<engine::Button> UpgradeButton;
    engine::Ref<engine::Button> unlockButton;

private:
    void OnCreate() override;
    void OnButtonClicked() override {}

    void OnWalletChanged();
    void SwitchButtonListner();
    void DeployButtonListner();
    void UpgradeButtonListner();

    int Level() const;

    engine::Ref<CardShake> cardShake;
    engine::Ref<engine::RectTransform> upgradeFxSpawnPos;
    engine::Ref<engine::Image> figureImage;
    engine::Ref<engine::Text> damageInfoText;
    engine::Ref<engine::Text> upgradeCostText;
    engine::Ref<engine::Text> unlockCostText;
    engine::Ref<engine::Text> unlockHeroNameText; ///< Nothing reads it.
    engine::Ref<engine::Text> trophyInfoText;
    engine::Ref<engine::GameObject> inTeamLabel;

    /// Shown except while the card is offered for a swap.
    Objects readyToSwitch;

    const HeroData* _heroData = nullptr;
    bool _isTeamCard = false;
    bool _isEmpty = false;
};

} // namespace game
