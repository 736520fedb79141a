/*
 * Drives a card that serves either as a hero of the collection or as a slot of the team. `SetData`
 * stores the hero and redraws the card from the upgrade, wallet and trophy services; on collection
 * cards a wallet change runs it again. Swaps and deploys are passed to the views of the hero
 * window, while unlocking and upgrading go through the services first and refresh the views
 * afterwards. `SetAsTeamCard` belongs before `SetData`, which shows different things for each
 * role.
 */
#include "game/ui/collection/HeroCardView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/tools/TransformExtension.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/Stats.h"
#include "game/progression/upgrades/StatsConfig.h"
#include "game/progression/upgrades/UpgradeData.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/collection/CardShake.h"
#include "game/ui/collection/HeroWindow.h"
#include "game/ui/collection/Price.h"
#include "game/ui/collection/TeamCollectionView.h"
#include "game/ui/collection/UpgradeFx.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {

namespace {

// The result is dereferenced unchecked, so each hero put on a card must have a damage stat. Its
// table also sets the highest level that the card offers.
const DamageValueStatGroup& DamageOf(const HeroData& hero) {
    return *hero.GetCurrentStat<DamageValueStatGroup>();
}

/// With what the next level adds, if there is one.
std::string DamageText(const DamageValueStatGroup& table, int level) {
    const std::string& sprite = ConfigsData::StatsConfig()->GetStatViewData<DamageValueStatGroup>()->TextSpriteId;
    // A level beyond the table is clamped to its last row. If a table of two levels holds 10 and
    // 14, level 1 gives "10 + 4" after the sprite and level 2 gives "14".
    const int damage = table.GetByLevel(std::min(level, table.MaxLevel()))->Value;
    return level < table.MaxLevel()
               ? fmt::format("{}{} + {}", sprite, damage, table.GetByLevel(level + 1)->Value - damage)
               : fmt::format("{}{}", sprite, damage);
}

HeroWindow& OpenHeroWindow() {
    // Dereferenced without a check, so the hero window must exist whenever one of the card's
    // buttons is handled.
    return *Service::UI().TryGetWindow<HeroWindow>();
}

} // namespace

void HeroCardView::Describe(Fields<HeroCardView>& fields) {
    fields.Inherit<CardView>();
    fields.Add("CardShake", &HeroCardView::cardShake);
    fields.Add("upgradeFxSpawnPos", &HeroCardView::upgradeFxSpawnPos);
    fields.Add("figureImage", &HeroCardView::figureImage);
    fields.Add("damageInfoText", &HeroCardView::damageInfoText);
    fields.Add("upgradeCostText", &HeroCardView::upgradeCostText);
    fields.Add("unlockCostText", &HeroCardView::unlockCostText);
    fields.Add("unlockHeroNameText", &HeroCardView::unlockHeroNameText).Optional();
    fields.Add("trophyInfoText", &HeroCardView::trophyInfoText);
    fields.Add("inTeamLabel", &HeroCardView::inTeamLabel);
    fields.Add("SwitchButton", &HeroCardView::SwitchButton);
    fields.Add("emptySwitchButton", &HeroCardView::emptySwitchButton);
    fields.Add("DeployButton", &HeroCardView::DeployButton);
    fields.Add("UpgradeButton", &HeroCardView::UpgradeButton);
    fields.Add("unlockButton", &HeroCardView::unlockButton);
    fields.Add("readyToSwitch", &HeroCardView::readyToSwitch);
    fields.AddOperation("OnUnlockButtonClicked", &HeroCardView::OnUnlockButtonClicked);
}

void HeroCardView::OnCreate() {
    // The base connects the main button and finds the rect that `UpgradeFx` animates.
    CardView::OnCreate();
    Service::Wallet().OnChanged.Add(this, [this](CurrencyType, int) { OnWalletChanged(); });
    // `SetEmpty` hides `SwitchButton`, so an empty slot needs another button; both lead to the
    // same swap.
    SwitchButton->Clicked.Add(this, &HeroCardView::SwitchButtonListner);
    emptySwitchButton->Clicked.Add(this, &HeroCardView::SwitchButtonListner);
    DeployButton->Clicked.Add(this, &HeroCardView::DeployButtonListner);
    UpgradeButton->Clicked.Add(this, &HeroCardView::UpgradeButtonListner);
}

CardShake& HeroCardView::GetCardShake() const {
    return *cardShake;
}

void HeroCardView::Setup(Ref<HeroCollectionView> heroCollectionView, const HeroData& heroData) {
    SetHeroCollectionView(heroCollectionView);
    SetData(heroData);
}

void HeroCardView::SetData(const HeroData& heroData) {
    // A slot that was emptied has to show its contents again before they are filled in.
    SetNoEmpty();
    // Only the address is kept, so the hero data must outlive its use by the card. It is set
    // before the calls below, which read the level and the prices through it.
    _heroData = &heroData;
    for (const Ref<Image>& image : iconImages) {
        image->SetSprite(heroData.Icon());
    }
    figureImage->SetSprite(heroData.HeroFullImage);
    cardNameText->SetText(heroData.DisplayedName);
    RefrestStats();
    // Lock and upgrade states are shown only in the collection, where there is also nothing to
    // swap from.
    if (!_isTeamCard) {
        SwitchButton->Object().SetActive(false);
        SetUnlocked(Service::Upgrades().IsUnlocked(heroData));
        SetReadyToUpgrade(heroData.CanUpgradeToNextLevel(Level()));
    }
}

void HeroCardView::RefrestStats() {
    const int level = Level();
    levelText->SetText(std::to_string(level));
    // Level 0 is a hero that is still locked; the damage text is then left as it was.
    if (level > 0) {
        damageInfoText->SetText(DamageText(DamageOf(*_heroData), level));
    }
    UpdatePrices();
}

void HeroCardView::UpdatePrices() {
    // At the highest level there is no next upgrade to price, so a fixed text takes the place of
    // the cost.
    if (Level() >= DamageOf(*_heroData).MaxLevel()) {
        upgradeCostText->SetText(UpgradeData::kMaxLevelText);
    } else {
        Price{_heroData->PriceType(), _heroData->GetUpgradeCost(Level())}.ShowOn(*upgradeCostText);
    }
    const Price unlockPrice = UnlockPriceOf(*_heroData);
    unlockPrice.ShowOn(*unlockCostText);
    // Pressing is allowed by the wallet alone here; `OnUnlockButtonClicked` also checks that the
    // hero is still locked.
    unlockButton->SetInteractable(unlockPrice.IsAffordable());
}

void HeroCardView::SetAsTeamCard(bool isTeamCard) {
    _isTeamCard = isTeamCard;
    if (isTeamCard) {
        inTeamLabel->SetActive(false);
    }
    SetAllActive(activeIfTeamCard, isTeamCard);
    SetAllActive(activeIfNotTeamCard, !isTeamCard);
}

// `_heroData` is kept, so `GetHeroData` goes on returning the last hero. Ask `IsEmpty` to learn
// whether the slot is in use.
void HeroCardView::SetEmpty() {
    _isEmpty = true;
    SwitchButton->Object().SetActive(false);
    SetAllActive(activateOnEmpty, true);
    SetAllActive(deactivateOnEmpty, false);
}

void HeroCardView::SetNoEmpty() {
    _isEmpty = false;
    // Collection cards are left out, since their switch button stays hidden.
    if (_isTeamCard) {
        SwitchButton->Object().SetActive(true);
    }
    SetAllActive(activateOnEmpty, false);
    SetAllActive(deactivateOnEmpty, true);
}

void HeroCardView::SetEquipped() {
    SetAllActive(activateOnEquipped, true);
    SetAllActive(activeOnNotEquipped, false);
}

void HeroCardView::SetUnequipped() {
    SetAllActive(activateOnEquipped, false);
    SetAllActive(activeOnNotEquipped, true);
}

// Reads `_heroData`, so a hero must have been set first.
void HeroCardView::SetUnlocked(bool isUnlocked) {
    CardView::SetUnlocked(isUnlocked);
    trophyInfoText->SetText(
        Price{CurrencyType::Trophies, Service::TrophyRoad().TrophiesNeededToUnlock(*_heroData)}.ToText());
    if (!isUnlocked) {
        UpdatePrices();
    }
}

void HeroCardView::ReadyToSwitch() {
    inTeamLabel->SetActive(false);
    SetAllActive(readyToSwitch, false);
}

void HeroCardView::NotReadyToSwitch() {
    SetAllActive(readyToSwitch, true);
}

void HeroCardView::OnUnlockButtonClicked() {
    const Price price = UnlockPriceOf(*_heroData);
    // The level is tested first, so a hero already owned is never paid for again. The unlock
    // follows only if the payment succeeds.
    if (Level() == 0 && Service::Wallet().TrySpend(price.currency, price.amount)) {
        Service::Upgrades().Unlock(*_heroData);
        OpenHeroWindow().GetHeroCollectionView().RefreshCard(*_heroData);
    }
}

void HeroCardView::OnWalletChanged() {
    // The wallet may change before the card has been given a hero, and `SetData` needs one.
    if (!_isTeamCard && _heroData != nullptr) {
        SetData(*_heroData);
    }
}

void HeroCardView::SwitchButtonListner() {
    OpenHeroWindow().GetTeamCollectionView().SwitchHero(this);
}

void HeroCardView::DeployButtonListner() {
    OpenHeroWindow().GetHeroCollectionView().DeployHeroCard(this);
}

void HeroCardView::UpgradeButtonListner() {
    UpgradesService& upgrades = Service::Upgrades();
    // Both checks come before any change, so a refused press spends nothing and plays no effect.
    if (!upgrades.CanUpgrade(_heroData) || Level() >= DamageOf(*_heroData).MaxLevel()) {
        return;
    }
    upgrades.TryUpgrade(_heroData);
    RefrestStats();
    // The same hero may also sit in a team slot, which is a separate card with its own level and
    // damage texts.
    OpenHeroWindow().GetTeamCollectionView().RefreshCard(*_heroData);
    PlayUpgradeFx(GetTransform(), *upgradeFxSpawnPos);
    UpgradeFx();
    // Asked again after the upgrade, because a new level can change the answer.
    SetReadyToUpgrade(_heroData->CanUpgradeToNextLevel(Level()));
}

// Asks the service each time instead of keeping a copy, so the card cannot show a stale level
// after an upgrade. A hero must be set.
int HeroCardView::Level() const {
    return Service::Upgrades().GetUpgradeLevel(*_heroData);
}

} // namespace game
