#pragma once

#include "game/ui/windows/Window.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class OpponentSearchScreenTween;
class ProfileInfo;

/// Keeps the player waiting for a moment, presents the opponent, and starts the battle as it fades away.
class OpponentSearchWindow final : public Window {
public:
    static void Describe(engine::Fields<OpponentSearchWindow>& fields);

    /// Works until the opponent is revealed.
    engine::Ref<engine::Button> CancelButton() const { return cancelButton; }

private:
    void OnCreate() override;
    void OnWindowOpened() override { StartSearch(); }

    void StartSearch();
    void SearchTimeDelayListener();
    engine::Task<> LeaveForBattle();
    void Fade();
    void TransitionDelayListener();
    void CancelButtonListener();

    engine::Ref<ProfileInfo> playerProfile;
    engine::Ref<ProfileInfo> enemyProfile;
    engine::Ref<engine::GameObject> unknownEnemyProfile;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Text> tipsText; ///< Nothing reads it.
    engine::Ref<OpponentSearchScreenTween> opponentSearchScreenTween;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float fadeDuration = 0.5f;
    float fadeDelay = 0.25f;
    engine::Ref<engine::GameObject> searchingHolder;
    engine::Ref<engine::GameObject> fightTitle;

    float _currentSearchTime = 0.0f;
};

} // namespace game
