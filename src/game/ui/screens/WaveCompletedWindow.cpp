/*
 * Plays a short banner and confetti when it opens, then creates the skill choice and closes
 * itself. The hand-over hangs on the end of the tween sequence, so no input is needed.
 */
#include "game/ui/screens/WaveCompletedWindow.h"

#include "engine/assets/Fields.h"
#include "engine/particles/UiParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

// Used for both growing and shrinking, so the sequence lasts 0.25 + 1.0 + 0.25 = 1.5 seconds.
constexpr float kScaleTime = 0.25f;
constexpr float kHoldTime = 1.0f;

} // namespace

void WaveCompletedWindow::Describe(Fields<WaveCompletedWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("ribbon", &WaveCompletedWindow::ribbon);
    fields.Add("rewardView", &WaveCompletedWindow::rewardView);
    fields.Add("rewardText", &WaveCompletedWindow::rewardText);
    fields.Add("confettiFx", &WaveCompletedWindow::confettiFx);
}

void WaveCompletedWindow::OnWindowOpened() {
    rewardText->SetText("10");
    rewardView->SetActive(true);
    ThrowConfetti();

    Transform& banner = ribbon->GetTransform();
    // Set before the ribbon is activated, so that it does not flash at full size.
    banner.SetLocalScale(0.0f);
    ribbon->SetActive(true);
    // Stops a sequence still running from an earlier opening, which would compete for the same
    // scale.
    _scaleSequence.Kill();
    _scaleSequence = StartSequence(this)
                         .Append(TweenScale(banner, 1.0f, kScaleTime).SetEase(Ease::OutQuad))
                         .AppendInterval(kHoldTime)
                         .Append(TweenScale(banner, 0.0f, kScaleTime).SetEase(Ease::InQuad))
                         .OnComplete({this, &WaveCompletedWindow::OfferSkills});
}

void WaveCompletedWindow::ThrowConfetti() {
    // It goes on falling after the window has gone.
    confettiFx->GetTransform().SetParent(GetTransform().Parent());
    confettiFx->Play();
    // Once moved to the window's parent, it no longer goes away with the window, so it is given
    // its own end.
    confettiFx->Object().Destroy(confettiFx->Duration());
}

void WaveCompletedWindow::OfferSkills() {
    ribbon->SetActive(false);
    Service::UI().CreateWindow<SkillUpgradeWindow>();
    Close();
}

} // namespace game
