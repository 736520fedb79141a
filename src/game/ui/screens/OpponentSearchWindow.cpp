/*
 * Leads from the search to the battle by a chain of delays. StartSearch sets a timer, whose end
 * reveals the opponent and starts the wait before leaving; after that the game is started and the
 * window fades out above it, closing itself at the end. Cancelling is possible until the reveal,
 * and drops the pending timer.
 */
#include "game/ui/screens/OpponentSearchWindow.h"

#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/time/TimerService.h"
#include "game/frame/tools/VectorExtensions.h"
#include "game/progression/player/PlayersInfoConfig.h"
#include "game/progression/player/PlayersInfoService.h"
#include "game/ui/screens/OpponentSearchScreenTween.h"
#include "game/ui/screens/ProfileInfo.h"

using namespace engine;

namespace game {

void OpponentSearchWindow::Describe(Fields<OpponentSearchWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("playerProfile", &OpponentSearchWindow::playerProfile);
    fields.Add("enemyProfile", &OpponentSearchWindow::enemyProfile);
    fields.Add("unknownEnemyProfile", &OpponentSearchWindow::unknownEnemyProfile);
    fields.Add("cancelButton", &OpponentSearchWindow::cancelButton);
    fields.Add("tipsText", &OpponentSearchWindow::tipsText).Optional();
    fields.Add("opponentSearchScreenTween", &OpponentSearchWindow::opponentSearchScreenTween);
    fields.Add("canvasGroup", &OpponentSearchWindow::canvasGroup);
    fields.Add("fadeDuration", &OpponentSearchWindow::fadeDuration).AtLeast(0.0f);
    fields.Add("fadeDelay", &OpponentSearchWindow::fadeDelay).AtLeast(0.0f);
    fields.Add("searchingHolder", &OpponentSearchWindow::searchingHolder);
    fields.Add("fightTitle", &OpponentSearchWindow::fightTitle);
}

void OpponentSearchWindow::OnCreate() {
    Window::OnCreate();
    cancelButton->Clicked.Add(this, &OpponentSearchWindow::CancelButtonListener);
}

void OpponentSearchWindow::StartSearch() {
    playerProfile->SetUpInfo(Service::PlayersInfo().PlayerProfileData);
    fightTitle->SetActive(false);
    enemyProfile->Object().SetActive(false);
    // The length of the search comes from the configured range and depends on no real lookup: the
    // opponent's data is read when the time is up.
    _currentSearchTime = FromRange(ConfigsData::PlayersInfoConfig()->OpponentSearchTime);
    Service::Timer().AddDelayListener({this, &OpponentSearchWindow::SearchTimeDelayListener}, _currentSearchTime);
}

void OpponentSearchWindow::SearchTimeDelayListener() {
    enemyProfile->SetUpInfo(Service::PlayersInfo().EnemyProfileData);
    // From here on the battle is coming, so cancelling must end before the delays that lead to it
    // begin.
    cancelButton->SetInteractable(false);
    unknownEnemyProfile->SetActive(false);
    enemyProfile->Object().SetActive(true);
    searchingHolder->SetActive(false);
    fightTitle->SetActive(true);
    opponentSearchScreenTween->PlayAnimation();
    // The timer's callback can't wait for the task, so it is left to run on its own.
    LeaveForBattle().Forget();
}

Task<> OpponentSearchWindow::LeaveForBattle() {
    co_await Delay(fadeDelay);
    // Called before the timer is set, because the fade has the same wait built in as its delay.
    // With a fadeDelay of 1, a fade-out setting of 0.5 and a fadeDuration of 0.3, the game starts
    // about 1.5 seconds after the reveal and the window closes at about 1.8.
    Fade();
    if (const float wait = ConfigsData::PlayersInfoConfig()->OpponentSearchFadeOutDuration; wait > 0.0f) {
        Service::Timer().AddDelayListener({this, &OpponentSearchWindow::TransitionDelayListener}, wait);
    } else {
        TransitionDelayListener();
    }
}

void OpponentSearchWindow::Fade() {
    // The delay keeps the window opaque until the game has been started behind it. Closing waits
    // for the end of the fade, so the picture doesn't cut off.
    TweenFade(canvasGroup, 0.0f, fadeDuration)
        .SetDelay(ConfigsData::PlayersInfoConfig()->OpponentSearchFadeOutDuration)
        .OnComplete({this, &Window::Close});
}

void OpponentSearchWindow::TransitionDelayListener() {
    Service::GameFlow().StartGame();
    // Comes after the start, so that the window still covers what the start may have opened while
    // it fades.
    BringToFront();
}

void OpponentSearchWindow::CancelButtonListener() {
    // A listener is removed by the same object and method it was added with. The timers go before
    // the window closes, so that a search already cancelled can't reveal an opponent.
    Service::Timer().RemoveDelayListener({this, &OpponentSearchWindow::SearchTimeDelayListener});
    Service::Timer().RemoveDelayListener({this, &OpponentSearchWindow::TransitionDelayListener});
    Close();
    Service::GameFlow().ExitOpponentSearch();
}

} // namespace game
