/*
 * Draws one quest as text, reward, progress bar and claim button. `SetUp` binds the row and draws
 * it at once; later progress events animate the bar, and a final `UpdateView` without animation
 * settles everything that depends on completion. Claiming goes through the listener, and the row
 * is redrawn only if that succeeds.
 */
#include "game/progression/quests/QuestItemView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletConfig.h"
#include "game/progression/quests/BaseQuestListener.h"

using namespace engine;

namespace game {

void QuestItemView::Describe(Fields<QuestItemView>& fields) {
    fields.Add("progressAnimationDuration", &QuestItemView::_progressAnimationDuration).AtLeast(0.0f);
    fields.Add("defaultColor", &QuestItemView::_defaultColor);
    fields.Add("readyToClaimColor", &QuestItemView::_readyToClaimColor);
    fields.Add("descriptionText", &QuestItemView::_descriptionText);
    fields.Add("sliderProgressText", &QuestItemView::_sliderProgressText);
    fields.Add("rewardAmountText", &QuestItemView::_rewardAmountText);
    fields.Add("backgroundImage", &QuestItemView::_backgroundImage);
    fields.Add("sliderFillMaskImage", &QuestItemView::_sliderFillMaskImage);
    fields.Add("rewardIconImage", &QuestItemView::_rewardIconImage);
    fields.Add("checkmarkImage", &QuestItemView::_checkmarkImage);
    fields.Add("claimedOverlayImage", &QuestItemView::_claimedOverlayImage);
    fields.Add("claimButton", &QuestItemView::_claimButton);
}

void QuestItemView::OnCreate() {
    _claimButton->Clicked.Add(this, &QuestItemView::OnClaimButtonClicked);
}

void QuestItemView::SetUp(BaseQuestListener& listener) {
    _questListener = listener;
    // Only progress is listened to; a claim is redrawn by the click handler.
    listener.OnProgressChanged.Add(this, &QuestItemView::ListenProgressChanged);
    UpdateView(listener, false);
}

void QuestItemView::UpdateView(Ref<BaseQuestListener> listener, bool withAnimation) {
    // Empty when the row is enabled before `SetUp`, so there is nothing to draw yet.
    if (!listener) {
        return;
    }
    _descriptionText->SetText(listener->FormattedDescription());
    _rewardAmountText->SetText(std::to_string(listener->RewardAmount()));
    _rewardIconImage->SetSprite(ConfigsData::Wallet()->GetCurrencyData(listener->GetCurrencyType())->Icon);
    _claimedOverlayImage->Object().SetActive(listener->IsClaimed());
    // Stops an animation still under way, which would otherwise go on moving the bar against the
    // new state.
    KillTweens(_sliderFillMaskImage);
    if (withAnimation) {
        // Leaves the button, tick and background as they were until the animation's completion
        // calls this method again.
        AnimateProgress(*listener);
        return;
    }
    ShowProgress(listener->CurrentProgress(), listener->TargetProgress());
    _sliderFillMaskImage->SetFillAmount(listener->Progress01());
    _claimButton->SetInteractable(listener->IsClaimable());
    _claimButton->Object().SetActive(!listener->IsClaimed());
    _checkmarkImage->Object().SetActive(listener->IsClaimed());
    _backgroundImage->SetColor(listener->IsClaimable() ? _readyToClaimColor : _defaultColor);
}

void QuestItemView::OnClaimButtonClicked() {
    if (_questListener && _questListener->TryClaim()) {
        UpdateView(_questListener, false);
    }
}

void QuestItemView::ListenProgressChanged(BaseQuestListener& listener) {
    UpdateView(listener, true);
}

void QuestItemView::AnimateProgress(BaseQuestListener& listener) {
    // Derives the number from the bar itself, so the two stay in step. A fill of 0.58 with a
    // target of 10 shows 5/10. The target is captured by value, as the callback outlives this
    // call.
    const auto countAlong = [this, target = listener.TargetProgress()] {
        ShowProgress(TruncateToInt(_sliderFillMaskImage->FillAmount() * static_cast<float>(target)), target);
    };
    // The tween starts from the present fill, so new progress during an animation carries on from
    // where the bar stands. The closing update replaces the derived number with the listener's
    // exact progress, which may exceed the target.
    TweenFill(_sliderFillMaskImage, listener.Progress01(), _progressAnimationDuration)
        .OnUpdate(countAlong)
        .OnComplete([this, quest = Ref(listener)] { UpdateView(quest, false); });
}

void QuestItemView::ShowProgress(int progress, int target) {
    _sliderProgressText->SetText(fmt::format("{0}/{1}", progress, target));
}

} // namespace game
