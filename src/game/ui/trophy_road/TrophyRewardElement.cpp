/*
 * Shows one reward on the trophy road and lets the player claim it once. Setup stores the reward
 * and its two flags, then draws the contents and the state; a claimable reward also pulses, frame
 * by frame. ClaimReward marks the element first, redraws it, grants a hero or currency, and
 * finally records the claim with the trophy road service.
 */
#include "game/ui/trophy_road/TrophyRewardElement.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/particles/UiParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/trophy_road/TrophyRoadConfig.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/collection/HeroUnlockWindow.h"
#include "game/ui/collection/Price.h"
#include "game/ui/screens/CurrencyFlight.h"
#include "game/ui/tutorial/TutorialButton.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

/// Every reward flies as many coins as this amount would.
constexpr int kShownAmount = 50;

} // namespace

void TrophyRewardElement::Describe(Fields<TrophyRewardElement>& fields) {
    fields.Add("pointsToReachText", &TrophyRewardElement::pointsToReachText);
    fields.Add("pointsToReachParent", &TrophyRewardElement::pointsToReachParent);
    fields.Add("rewardParent", &TrophyRewardElement::rewardParent);
    fields.Add("rewardIcon", &TrophyRewardElement::rewardIcon);
    fields.Add("rewardAmount", &TrophyRewardElement::rewardAmount);
    fields.Add("claimButton", &TrophyRewardElement::claimButton);
    fields.Add("dotIcon", &TrophyRewardElement::dotIcon);
    fields.Add("dotReached", &TrophyRewardElement::dotReached);
    fields.Add("dotNotReached", &TrophyRewardElement::dotNotReached);
    fields.Add("rewardBg", &TrophyRewardElement::rewardBg);
    fields.Add("rewardBgActive", &TrophyRewardElement::rewardBgActive);
    fields.Add("rewardBgUpcoming", &TrophyRewardElement::rewardBgUpcoming);
    fields.Add("rewardBgReceived", &TrophyRewardElement::rewardBgReceived);
    fields.Add("iconCheck", &TrophyRewardElement::iconCheck);
    fields.Add("receivedCover", &TrophyRewardElement::receivedCover);
    fields.Add("readyGlow", &TrophyRewardElement::readyGlow);
    fields.Add("collectedParticle", &TrophyRewardElement::collectedParticle);
    fields.Add("scaleSpeed", &TrophyRewardElement::scaleSpeed);
    fields.Add("scaleAmount", &TrophyRewardElement::scaleAmount);
    // Exposes claiming by name, so it can be called without passing through the button's enabled
    // state.
    fields.AddOperation("ClaimReward", &TrophyRewardElement::ClaimReward);
}

void TrophyRewardElement::Setup(int rewardId, const TrophyRoadRewardData& trophyRoadRewardData, bool isReached,
                                bool isClaimed) {
    rectTransform = RectOf(*this);
    // The pulse multiplies this scale and StopScaleAnim restores it, so it has to be known before
    // ShowState can start the pulse.
    _originalScale = rectTransform->LocalScale();
    _rewardId = rewardId;
    // Points at the caller's data, which has to live as long as the element can still be claimed.
    _trophyRoadRewardData = &trophyRoadRewardData;
    _isReached = isReached;
    _isClaimed = isClaimed;
    ShowReward();
    ShowState();
}

void TrophyRewardElement::ShowReward() {
    const TrophyRoadRewardData& reward = *_trophyRoadRewardData;
    // An entry that needs 0 trophies shows no threshold.
    pointsToReachParent->Object().SetActive(reward.trophiesRequired != 0);
    pointsToReachText->SetText(fmt::format("{} {}", SpriteTagOf(CurrencyType::Trophies), reward.trophiesRequired));

    rewardParent->Object().SetActive(reward.rewardType != TrophyRoadRewardType::None);
    rewardAmount->Object().SetActive(reward.rewardType == TrophyRoadRewardType::Currency);
    if (reward.rewardType == TrophyRoadRewardType::HeroUnlock) {
        // A hero reward must name a hero: the pointer is followed without a check here and again
        // in GrantHero.
        rewardIcon->SetSprite(reward.hero->Icon());
    } else if (reward.rewardType == TrophyRoadRewardType::Currency) {
        rewardIcon->SetSprite(ConfigsData::TrophyRoadConfig()->CoinRewardIcon);
        rewardAmount->SetText(std::to_string(reward.amount));
    }
}

void TrophyRewardElement::ShowState() {
    // There are three usual states. Not reached gives the upcoming background and a disabled
    // button; reached but unclaimed gives the active background, the glow and an enabled button;
    // claimed gives the received background, the check mark and the cover.
    const bool isClaimable = _isReached && !_isClaimed;
    const Sprite* reachedBg = _isClaimed ? rewardBgReceived : rewardBgActive;
    rewardBg->SetSprite(_isReached ? reachedBg : rewardBgUpcoming);
    dotIcon->SetSprite(_isReached ? dotReached : dotNotReached);
    readyGlow->SetActive(isClaimable);
    iconCheck->SetActive(_isClaimed);
    receivedCover->SetActive(_isClaimed);
    claimButton->SetInteractable(isClaimable);
    // This can start the pulse but does not stop it, so ClaimReward stops it separately.
    if (isClaimable) {
        PlayScaleAnim();
    }
}

void TrophyRewardElement::ClaimReward() {
    // Repeats the button's own condition, since a call by name does not depend on the button.
    if (!_isReached || _isClaimed) {
        return;
    }
    // Set before ShowState, which reads it, and before anything is granted, so that a repeated
    // call during the grant returns at once.
    _isClaimed = true;
    StopScaleAnim();
    ShowState();
    if (_trophyRoadRewardData->rewardType == TrophyRoadRewardType::HeroUnlock) {
        GrantHero();
    } else if (_trophyRoadRewardData->rewardType == TrophyRoadRewardType::Currency) {
        GrantCurrency();
    }
    // Reached for every reward type, so an entry with nothing to grant is recorded as claimed as
    // well.
    Service::TrophyRoad().SetRewardAsClaimed(_rewardId);
}

void TrophyRewardElement::GrantHero() {
    const HeroData& hero = *_trophyRoadRewardData->hero;
    Service::Upgrades().UnlockHero(hero);
    Service::UI().CreateWindow<HeroUnlockWindow>()->SetHeroData(hero);
    PlayerService& player = Service::Player();
    // HasEmptySlot writes the free place into slot, and is asked only if the hero is not equipped
    // yet. With no free place the hero is still unlocked, but is left out of the line-up.
    if (int slot = 0; !player.IsHeroEquipped(hero.Name()) && player.HasEmptySlot(slot)) {
        player.UpdateHeroAtIndex(hero.Name(), slot);
    }
}

void TrophyRewardElement::GrantCurrency() {
    const TrophyRoadRewardData& reward = *_trophyRoadRewardData;
    // The wallet gets the true amount while the flight gets the fixed one: a reward of 500 adds
    // 500, yet flies like 50.
    Service::Wallet().Add(reward.currencyType, reward.amount);
    Service::UI().FlyCurrency({.currencyType = reward.currencyType,
                               .startPosition = rewardIcon->GetTransform().Position(),
                               .amount = kShownAmount});
}

void TrophyRewardElement::AddTutorialButton() {
    TutorialButton::AddTo(*claimButton, ButtonName::TrophyRewardButton);
}

// Plays the particles only; whether the reward counts as reached is decided by Setup.
void TrophyRewardElement::PlayReachedAnim() {
    collectedParticle->Play();
}

void TrophyRewardElement::OnFrame(float /*deltaTime*/) {
    if (_isPulsing) {
        // The sine runs from -1 to 1, so a scaleAmount of 0.1 swings the size between 0.9 and 1.1
        // of the original. All elements read the same clock, so those with equal scaleSpeed pulse
        // in step.
        const auto swing = static_cast<float>(std::sin(Time().Now(TimeBase::Scaled) * scaleSpeed));
        rewardParent->SetLocalScale(_originalScale * (1.0f + scaleAmount * swing));
    }
}

void TrophyRewardElement::StopScaleAnim() {
    _isPulsing = false;
    // The pulse can be stopped at any point of its swing, so the size has to be put back by hand.
    rewardParent->SetLocalScale(_originalScale);
}

} // namespace game
