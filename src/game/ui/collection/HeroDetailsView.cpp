/*
 * Fills a panel with one hero's texts, stats, buttons and animated preview. Setup remembers the
 * hero and redraws everything from the services, and both an upgrade and a wallet change run
 * through it again, so the panel keeps no level or price of its own. The two button handlers also
 * reach into the hero window's collection, so that its cards follow. The preview is a separate
 * object placed far from the scene; it is made on the first Setup and lives until Close.
 */
#include "game/ui/collection/HeroDetailsView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/UpgradeData.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/collection/HeroAnimDisplay.h"
#include "game/ui/collection/HeroCollectionView.h"
#include "game/ui/collection/HeroWindow.h"
#include "game/ui/collection/Price.h"
#include "game/ui/collection/StatViews.h"
#include "game/ui/collection/UpgradeFx.h"
#include "game/ui/feedback/FeedbackConfig.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {

namespace {

/// Out of the main camera's sight.
constexpr Vec3 kStagePosition{1000.0f, 0.0f, 0.0f};

// Rich text for the upgrade price. An affordable cost of 250 becomes the coin sprite, a white
// colour tag, 250 and the closing tag; with too few coins the tag is red.
std::string CostText(int cost) {
    // Tested first, since this value marks a hero without a next price and must not reach the
    // wallet or the label as a number.
    if (cost == UpgradeData::kNoPrice) {
        return std::string(UpgradeData::kMaxLevelText);
    }
    const bool isAffordable = Price{CurrencyType::Coins, cost}.IsAffordable();
    return fmt::format("{}{}{}</color>", SpriteTagOf(CurrencyType::Coins),
                       isAffordable ? "<color=#fff>" : "<color=#f00>", cost);
}

// Looks the window up on each call, so the panel stores no link to the collection it updates.
HeroCollectionView& OpenCollection() {
    return Service::UI().TryGetWindow<HeroWindow>()->GetHeroCollectionView();
}

} // namespace

void HeroDetailsView::Describe(Fields<HeroDetailsView>& fields) {
    fields.Add("nameText", &HeroDetailsView::nameText);
    fields.Add("levelText", &HeroDetailsView::levelText);
    fields.Add("descriptionText", &HeroDetailsView::descriptionText);
    fields.Add("statsContainer", &HeroDetailsView::statsContainer);
    fields.Add("cardStatViewPrefab", &HeroDetailsView::cardStatViewPrefab);
    fields.Add("specialSkillNameText", &HeroDetailsView::specialSkillNameText).Optional();
    fields.Add("specialSkillDescriptionText", &HeroDetailsView::specialSkillDescriptionText).Optional();
    fields.Add("specialSkillIcon", &HeroDetailsView::specialSkillIcon).Optional();
    fields.Add("heroAnimDisplayPrefab", &HeroDetailsView::heroAnimDisplayPrefab);
    fields.Add("icon", &HeroDetailsView::icon);
    fields.Add("figureImage", &HeroDetailsView::figureImage);
    fields.Add("badge", &HeroDetailsView::badge);
    fields.Add("upgradeButton", &HeroDetailsView::upgradeButton);
    fields.Add("upgradeLabelText", &HeroDetailsView::upgradeLabelText);
    fields.Add("upgradeCostText", &HeroDetailsView::upgradeCostText);
    fields.Add("upgradeFxSpawnPos", &HeroDetailsView::upgradeFxSpawnPos);
    fields.Add("equipButton", &HeroDetailsView::equipButton);
}

void HeroDetailsView::OnCreate() {
    upgradeButton->Clicked.Add(this, &HeroDetailsView::Upgrade);
    equipButton->Clicked.Add(this, &HeroDetailsView::Equip);
    // A new balance can change what is affordable, so a change in any currency redraws the panel.
    // Before the first Setup there is no hero to draw.
    Service::Wallet().OnChanged.Add(this, [this](CurrencyType, int) {
        if (_heroData != nullptr) {
            Setup(*_heroData);
        }
    });
}

void HeroDetailsView::Setup(const HeroData& heroData) {
    // Comes before the rest, because ShowButtons and ShowPreview take the hero from this member.
    _heroData = &heroData;
    // A level of 0 is raised to 1, so the stats below have a real level to show; a level of 4
    // stays 4.
    const int level = std::max(Service::Upgrades().GetUpgradeLevel(heroData), 1);
    nameText->SetText(heroData.DisplayedName);
    descriptionText->SetText(heroData.Description);
    levelText->SetText(std::to_string(level));
    badge->SetActive(false);
    ListStats(heroData, level, cardStatViewPrefab, *statsContainer);
    ShowButtons();
    ShowPreview();
}

// Being unlocked decides whether the buttons are visible, and CanUpgrade whether the upgrade
// button reacts. The label is coloured by CanUpgrade, while the cost carries its own colour tag,
// which depends on the coins alone.
void HeroDetailsView::ShowButtons() {
    const UpgradesService& upgrades = Service::Upgrades();
    const bool isUnlocked = upgrades.IsUnlocked(*_heroData);
    const bool canUpgrade = upgrades.CanUpgrade(_heroData);
    upgradeButton->Object().SetActive(isUnlocked);
    upgradeButton->SetInteractable(canUpgrade);
    upgradeLabelText->SetColor(canUpgrade ? kWhite : kRed);
    upgradeCostText->SetText(CostText(upgrades.GetUpgradeCost(*_heroData)));
    equipButton->Object().SetActive(isUnlocked);
    // Compared by name: for this one hero the equip button is shown once unlocked but cannot be
    // pressed.
    equipButton->SetInteractable(_heroData->Name() != "HeroArcherData");
}

void HeroDetailsView::ShowPreview() {
    // One display serves every hero shown until Close. It is tied to the icon once, when created,
    // and then only given the next hero.
    if (!_heroAnimDisplay) {
        _heroAnimDisplay = Instantiate(heroAnimDisplayPrefab, kStagePosition, kNoRotation);
        _heroAnimDisplay->Init(*icon);
    }
    _heroAnimDisplay->Setup(*_heroData);
    figureImage->SetSprite(_heroData->HeroFullImage);
}

void HeroDetailsView::Close() {
    // The member is emptied before the object is destroyed. A second Close, such as the one from
    // OnDestroy, therefore does nothing, and a later Setup makes a fresh display.
    if (const Ref<HeroAnimDisplay> stage = std::exchange(_heroAnimDisplay, {})) {
        stage->Object().Destroy();
    }
}

void HeroDetailsView::Upgrade() {
    if (_heroData != nullptr) {
        Service::Upgrades().TryUpgrade(_heroData);
        // Reads level, stats and price again after the attempt; the hero's card in the collection
        // is then refreshed to match.
        Setup(*_heroData);
        OpenCollection().RefreshCard(*_heroData);
        PlayUpgradeFx(GetTransform(), *upgradeFxSpawnPos);
        PunchIcon();
    }
    upgradeButton->SetInteractable(Service::Upgrades().CanUpgrade(_heroData));
}

void HeroDetailsView::Equip() {
    if (_heroData != nullptr) {
        OpenCollection().EquipHero(*_heroData);
    }
    // Lasts until the next Setup, where ShowButtons decides afresh.
    equipButton->SetInteractable(false);
}

void HeroDetailsView::PunchIcon() {
    const FeedbackConfig& feel = *ConfigsData::Feedbacks();
    const float half = feel.UpgradeScaleDuration * 0.5f;
    Transform& picture = icon->GetTransform();
    // Without this, a quick second press would leave two sequences pulling at the same scale. The
    // new one still ends at 1, whatever scale it starts from.
    KillTweens(picture);
    StartSequence(picture)
        .Append(TweenScale(picture, feel.UpgradePunchScale, half).SetEase(Ease::Linear))
        .Append(TweenScale(picture, 1.0f, half).SetEase(Ease::Linear));
}

} // namespace game
