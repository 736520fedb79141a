#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/ui/tutorial/ButtonName.h"
#include "game/ui/tutorial/TutorialConfig.h"

namespace game {

class NarrativeDialogConfig;

enum class UITutorialInteractionType {
    Tap,
    Narrative,
    Scroll_And_Tap,
    Narrative_And_Highlight,
    WaitForManualStep,
    VideoTutorial,
    ImageTutorial,
    PauseGame,
    UnpauseGame,
    LockUIInput,
    DisableTutorialClickBlocker,
    ReenableTutorialClickBlocker,
    Delay,
    HideJoystick,
    ShowJoystick,
};

enum class ScrollRectTargetName { None };

/// One thing that a tutorial does or waits for. Its type says which of the other fields count.
struct TutorialStep {
    static void Describe(engine::Fields<TutorialStep>& fields);

    /// Whether it could never end while time is stopped.
    bool NeedsGameTime() const;

    game::UITutorialInteractionType UITutorialInteractionType = game::UITutorialInteractionType::Tap;

    // Of the three types that highlight a button.
    game::ButtonName ButtonName = game::ButtonName::None;
    bool IsWorldSpace = false;
    bool ShowDim = true;
    float DimFadeDelay = 0.0f;
    bool OverrideInvertedMaskSize = false;
    engine::Vec2 InvertedMaskSize{200.0f};
    game::ScrollRectTargetName ScrollRectTargetName = game::ScrollRectTargetName::None; ///< Nothing reads it.
    float TargetScrollRectPosition = 0.0f;                                              ///< Nothing reads it.

    float Duration = 0.0f;
    const game::NarrativeDialogConfig* NarrativeDialogConfig = nullptr;
    game::VideoTutorialName VideoTutorialName = game::VideoTutorialName::Tutorial1;
    game::ImageTutorialName ImageTutorialName = game::ImageTutorialName::WinConditions;
};

/// One tutorial. The save knows it by its asset name.
class TutorialDataConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<TutorialDataConfig>& fields);

    /// A tutorial cuts short one of a lower priority.
    int Priority() const { return _priority; }
    const std::vector<TutorialStep>& TutorialSteps() const { return _tutorialSteps; }

    bool CancelWhenInProgressOnBattleEnd = false;

private:
    std::string FindEndlessStep() const;

    int _priority = 0;
    bool _resetDockOnTutorialStart = false; ///< Nothing reads it.
    std::vector<TutorialStep> _tutorialSteps;
};

} // namespace game
