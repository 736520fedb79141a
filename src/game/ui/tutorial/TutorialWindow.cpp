/*
 * Dims the screen around a hole that follows one button, points a hand at it and passes the tap
 * on. `HighlightTutorialButton` stores the step and button, then a timed sequence shrinks the hole
 * and ends in `OfferHole`. From then on `OnFrame` keeps the hole on the button and counts how long
 * it is out of reach. A tap or run-out patience goes back to the tutorial service, which moves to
 * the next step.
 */
#include "game/ui/tutorial/TutorialWindow.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/cameras/CameraService.h"
#include "game/ui/tutorial/TutorialButton.h"
#include "game/ui/tutorial/TutorialService.h"

using namespace engine;

namespace game {
namespace {

/// A hole this many screens wide leaves nothing dimmed, wherever its middle is.
constexpr float kOpenHoleScale = 2.1f;
// Right of and below the hole. `PlaceHand` flips the sign of either axis, so a hand mirrored in x
// sits at -25, -100.
constexpr Vec3 kHandOffset{25.0f, -100.0f, 0.0f};

} // namespace

void TutorialWindow::Describe(Fields<TutorialWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("clickBlocker", &TutorialWindow::_clickBlocker);
    fields.Add("handParent", &TutorialWindow::_handParent);
    fields.Add("maskHolder", &TutorialWindow::_maskHolder);
    fields.Add("invertedMaskImage", &TutorialWindow::_invertedMaskImage);
    fields.Add("bouncingHandImage", &TutorialWindow::_bouncingHandImage);
    fields.Add("bouncingHandCanvasGroup", &TutorialWindow::_bouncingHandCanvasGroup);
    fields.Add("invertedMaskButton", &TutorialWindow::_invertedMaskButton);
    fields.Add("overlayImage", &TutorialWindow::_overlayImage);
    fields.Add("holeRim", &TutorialWindow::holeRim);
    // Zero must stay excluded: `OnFrame` would find 0 >= 0 and skip a step whose button is in easy
    // reach.
    fields.Add("patience", &TutorialWindow::patience).Above(0.0f);
}

void TutorialWindow::OnCreate() {
    Window::OnCreate();
    _invertedMaskButton->Clicked.Add(this, &TutorialWindow::OnHoleTapped);
    // Read before any fade or cover overwrites it, since `FadeInDim` needs the authored colour as
    // its target.
    _overlayColor = _overlayImage->GetColor();
    _canvas = Object().GetComponentInParent<Canvas>();
}

void TutorialWindow::ResetMask() {
    // Other windows of its layer may have opened since, and must not be left uncovered.
    BringToFront();

    _invertedMaskButton->SetInteractable(false);
    // A highlight that was cut short may still have its sequence on this image, which would later
    // shrink the hole and offer it again.
    KillTweens(_invertedMaskImage);
    // At 2.1 times the parent's size the hole reaches 1.05 sizes to each side, so even centred on
    // one edge it covers the opposite one.
    _invertedMaskImage->GetRect().SetSize(RectOf(*GetTransform().Parent()).Size() * kOpenHoleScale);
    // Or else the open hole would swallow the taps that a step without the click blocker means to let through.
    _invertedMaskImage->SetCatchesHits(false);
    ShowHand(false);
    _bouncingHandCanvasGroup->SetAlpha(1.0f);
}

void TutorialWindow::HighlightTutorialButton(TutorialButton& tutorialButton, const TutorialStep& tutorialStep) {
    // Only the address is kept, and `FollowButton` reads it each frame, so the step must outlive
    // the highlight.
    _currentTutorialStep = &tutorialStep;
    _currentTutorialButton = tutorialButton;
    _secondsOutOfReach = 0.0f;
    _handParent->SetParent(_maskHolder);
    _maskHolder->Object().SetActive(true);
    FadeInDim(tutorialStep);

    const Vec2 size = tutorialStep.OverrideInvertedMaskSize ? tutorialStep.InvertedMaskSize
                                                            : tutorialButton.GetButton().GetRect().Size();
    // With a `FadeDelay` of 0.2 and a `DimFadeDelay` of 0.5, the hole shrinks at 0.2 seconds and
    // can be tapped at 0.7. The size is captured by value, so the callback does not need the
    // button any more.
    StartSequence(_invertedMaskImage)
        .AppendInterval(ConfigsData::Tutorial()->FadeDelay())
        .AppendCallback({this, [this, size] { _invertedMaskImage->GetRect().SetSize(size); }})
        .AppendInterval(tutorialStep.DimFadeDelay)
        .AppendCallback({this, &TutorialWindow::OfferHole})
        .SetUnscaled();
    FollowButton();
}

// With the hole at size zero and the overlay transparent but enabled, nothing is left open and
// nothing is seen. Unlocking only hides the mask holder; colour and hole size stay until a
// highlight or `ResetMask` sets them.
void TutorialWindow::LockUIInputWithCover(bool isLock) {
    _maskHolder->Object().SetActive(isLock);
    if (isLock) {
        // A fade still running would tint the cover again.
        KillTweens(_overlayImage);
        _overlayImage->SetEnabled(true);
        _overlayImage->SetColor(kTransparent);
        _invertedMaskImage->GetRect().SetSize(Vec2(0.0f));
    }
}

void TutorialWindow::OnFrame(float /*deltaTime*/) {
    FollowButton();
    // Before `OfferHole` the player cannot tap anyway, so the intro delays do not use up patience.
    if (!_invertedMaskButton->IsUsable()) {
        return;
    }
    // One frame in reach sets the count back to zero, so only an unbroken stretch leads to a skip.
    _secondsOutOfReach = CanReachButton() ? 0.0f : _secondsOutOfReach + Time().UnscaledDeltaTime();
    if (_secondsOutOfReach >= patience) {
        Service::Tutorial().SkipTutorialStep("its button cannot be tapped");
    }
}

void TutorialWindow::FadeInDim(const TutorialStep& step) {
    KillTweens(_overlayImage);
    _overlayImage->SetEnabled(step.ShowDim);
    TweenColor(_overlayImage, _overlayColor, ConfigsData::Tutorial()->FadeDuration())
        .From(kTransparent)
        .SetDelay(step.DimFadeDelay)
        .SetUnscaled();
}

void TutorialWindow::OfferHole() {
    ShowHand(true);
    _invertedMaskButton->SetInteractable(true);
    // Must come last: it lets the hole catch taps only if the hole's button is already
    // interactable.
    FollowButton();
}

void TutorialWindow::ShowHand(bool isShown) {
    _bouncingHandImage->Object().SetActive(isShown);
    holeRim->SetActive(isShown);
}

void TutorialWindow::FollowButton() {
    if (!_currentTutorialButton) {
        return;
    }
    const Button& button = _currentTutorialButton->GetButton();
    // A button in the world has to be projected through the camera; one on a canvas already has a
    // screen rectangle.
    const Vec2 onScreen = _currentTutorialStep->IsWorldSpace
                              ? Vec2(Service::Camera().Camera()->WorldToScreen(button.GetTransform().Position()))
                              : button.GetRect().ScreenRect().Center();
    _maskHolder->SetPosition(Vec3(onScreen, 0.0f));
    PlaceHand();
    // A locked button keeps the hole in place but hides the hand, and the hole stops catching taps
    // until it unlocks.
    _bouncingHandCanvasGroup->SetAlpha(button.IsInteractable() ? 1.0f : 0.0f);
    _invertedMaskImage->SetCatchesHits(button.IsInteractable() && _invertedMaskButton->IsInteractable());
}

void TutorialWindow::PlaceHand() {
    const float room = _bouncingHandImage->GetRect().Size().x * _canvas->ScaleFactor();
    const Vec3 hole = _maskHolder->Position();
    // With a hand 200 wide at scale 1.5, `room` is 300. On a screen 1920 wide, a hole at x 1700
    // needs 2000, so the hand flips to the left; a hole at y 250 flips it above.
    const Vec3 mirror(hole.x + room > static_cast<float>(Screen().Size().x) ? -1.0f : 1.0f,
                      hole.y < room ? -1.0f : 1.0f, 1.0f);
    _handParent->SetLocalPosition(kHandOffset * mirror);
    _handParent->SetLocalScale(mirror);
}

bool TutorialWindow::CanReachButton() const {
    const Rect screen = Rect::FromSize(Vec2(0.0f), Screen().Size());
    // Only the middle of the hole is tested, so a button partly off screen still counts as
    // reachable.
    return _currentTutorialButton && _currentTutorialButton->GetButton().IsUsable() &&
           screen.Contains(_maskHolder->Position());
}

void TutorialWindow::OnHoleTapped() {
    // The button may have become unusable since the last frame. Then the click is left out, but
    // the step still advances.
    if (_currentTutorialButton && _currentTutorialButton->GetButton().IsUsable()) {
        _currentTutorialButton->TriggerButtonClick();
    }
    // The click may have started another tutorial, whose first step this must not skip.
    if (!IsClosing()) {
        Service::Tutorial().SetNextTutorialStep();
    }
}

} // namespace game
