#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMaskUI.h"
#include "game/ui/windows/Window.h"

namespace engine {
class Canvas;
}

namespace game {

class TutorialButton;
struct TutorialStep;

/// Lies over the game while a tutorial runs. It dims all but a hole on the button that the player is to tap, and
/// passes that tap on. Its timing is unscaled, so it works with the game paused.
class TutorialWindow final : public Window {
public:
    static void Describe(engine::Fields<TutorialWindow>& fields);

    /// Back to showing nothing.
    void ResetMask();

    /// If the button vanishes, leaves the screen or stays locked for `patience` seconds, the step is skipped.
    void HighlightTutorialButton(TutorialButton& tutorialButton, const TutorialStep& tutorialStep);

    /// An invisible cover that takes every tap.
    void LockUIInputWithCover(bool isLock);
    void EnableClickBlocker(bool enable) { _clickBlocker->SetActive(enable); }

    /// The button on the hole, which is usable while the hand points at it.
    engine::Button& HoleButton() const { return *_invertedMaskButton; }

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    void FadeInDim(const TutorialStep& step);
    void OfferHole();
    void ShowHand(bool isShown);
    void FollowButton();

    /// The hand comes from the lower right, unless the screen has no room for it there.
    void PlaceHand();

    bool CanReachButton() const;
    void OnHoleTapped();

    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<engine::Transform> _handParent;
    engine::Ref<engine::Transform> _maskHolder;
    engine::Ref<engine::Image> _invertedMaskImage;
    engine::Ref<engine::Image> _bouncingHandImage;
    engine::Ref<engine::CanvasGroup> _bouncingHandCanvasGroup;
    engine::Ref<engine::Button> _invertedMaskButton;
    engine::Ref<engine::CutoutMaskUI> _overlayImage;
    engine::Ref<engine::GameObject> holeRim; ///< Shown with the hand.
    float patience = 1.0f;

    const TutorialStep* _currentTutorialStep = nullptr;
    engine::Ref<TutorialButton> _currentTutorialButton;
    engine::Ref<engine::Canvas> _canvas;
    engine::Color _overlayColor;
    float _secondsOutOfReach = 0.0f;
};

} // namespace game
