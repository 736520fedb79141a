/*
 * Declares the row that shows a quest and lets the player claim it. The row does not own the
 * quest: it keeps a reference that is tested before use, and redraws from the listener's state
 * instead of storing a copy.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class BaseQuestListener;

/// One row of a quest board.
class QuestItemView final : public engine::Component {
public:
    static void Describe(engine::Fields<QuestItemView>& fields);

    void SetUp(BaseQuestListener& listener);

    /// With animation, the button and the tick change once the bar has arrived.
    void UpdateView(engine::Ref<BaseQuestListener> listener, bool withAnimation);

    void OnClaimButtonClicked();

    /// A claimed row simply changes.
    void ShowClaimAnimation() {}

    engine::Ref<BaseQuestListener> QuestListener() const { return _questListener; }

private:
    void OnCreate() override;
    // Plays the bar from its last fill to the current progress when the row appears.
    void OnEnable() override { UpdateView(_questListener, true); }

    void ListenProgressChanged(BaseQuestListener& listener);
    void AnimateProgress(BaseQuestListener& listener);
    void ShowProgress(int progress, int target);

    float _progressAnimationDuration = 0.0f;
    engine::Color _defaultColor;
    // The background while the quest is complete but unclaimed; a claimed row goes back to the
    // default colour.
    engine::Color _readyToClaimColor;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _sliderProgressText;
    engine::Ref<engine::Text> _rewardAmountText;
    engine::Ref<engine::Image> _backgroundImage;
    // Its fill amount is also the source of the number shown during an animation.
    engine::Ref<engine::Image> _sliderFillMaskImage;
    engine::Ref<engine::Image> _rewardIconImage;
    engine::Ref<engine::Image> _checkmarkImage;
    engine::Ref<engine::Image> _claimedOverlayImage;
    engine::Ref<engine::Button> _claimButton;

    engine::Ref<BaseQuestListener> _questListener;
};

} // namespace game
