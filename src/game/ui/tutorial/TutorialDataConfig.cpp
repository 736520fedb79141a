/*
 * Loads a tutorial's steps and rejects an order of steps that could never finish. The check walks
 * the list once and follows whether the game would be paused, asking NeedsGameTime of each step
 * met during a pause.
 */
#include "game/ui/tutorial/TutorialDataConfig.h"

#include "engine/assets/Fields.h"
#include "game/ui/narrative/NarrativeDialogConfig.h"

using namespace engine;

namespace game {

void TutorialStep::Describe(Fields<TutorialStep>& fields) {
    fields.Add("Type", &TutorialStep::UITutorialInteractionType).Required();
    fields.Shorthand("Type");
    fields.Add("ButtonName", &TutorialStep::ButtonName);
    fields.Add("IsWorldSpace", &TutorialStep::IsWorldSpace);
    fields.Add("ShowDim", &TutorialStep::ShowDim);
    fields.Add("DimFadeDelay", &TutorialStep::DimFadeDelay).AtLeast(0.0f);
    fields.Add("OverrideInvertedMaskSize", &TutorialStep::OverrideInvertedMaskSize);
    fields.Add("InvertedMaskSize", &TutorialStep::InvertedMaskSize);
    fields.Add("ScrollRectTargetName", &TutorialStep::ScrollRectTargetName);
    fields.Add("TargetScrollRectPosition", &TutorialStep::TargetScrollRectPosition);
    fields.Add("Duration", &TutorialStep::Duration).AtLeast(0.0f);
    fields.Add("NarrativeDialogConfig", &TutorialStep::NarrativeDialogConfig).Optional();
    fields.Add("VideoTutorialName", &TutorialStep::VideoTutorialName);
    fields.Add("ImageTutorialName", &TutorialStep::ImageTutorialName);
}

bool TutorialStep::NeedsGameTime() const {
    using enum game::UITutorialInteractionType;
    const auto type = UITutorialInteractionType;
    // TutorialService counts Delay and LockUIInput in scaled time, which stands still during a
    // pause. A new step type that waits in that way belongs in this list too, or FindEndlessStep
    // will let it through.
    return type == Delay || type == LockUIInput || type == Narrative || type == Narrative_And_Highlight;
}

void TutorialDataConfig::Describe(Fields<TutorialDataConfig>& fields) {
    fields.Add("priority", &TutorialDataConfig::_priority);
    fields.Add("resetDockOnTutorialStart", &TutorialDataConfig::_resetDockOnTutorialStart);
    fields.Add("CancelWhenInProgressOnBattleEnd", &TutorialDataConfig::CancelWhenInProgressOnBattleEnd);
    // StartTutorial clamps its first step to the range from 0 to the count minus one, which needs
    // at least one step.
    fields.Add("tutorialSteps", &TutorialDataConfig::_tutorialSteps).NotEmpty();
    fields.Check(&TutorialDataConfig::FindEndlessStep);
}

// For PauseGame, Tap, Delay it reports step 3, counting from 1. With UnpauseGame before the Delay
// it finds nothing. Only the first such step is named.
std::string TutorialDataConfig::FindEndlessStep() const {
    bool isPaused = false;
    for (std::size_t i = 0; i < _tutorialSteps.size(); ++i) {
        const UITutorialInteractionType type = _tutorialSteps[i].UITutorialInteractionType;
        if (isPaused && _tutorialSteps[i].NeedsGameTime()) {
            return fmt::format("step {} ({}) waits for game time while the game is paused", i + 1, EnumName(type));
        }
        // Updated after the test, so a step's own effect counts from the following step on. Steps
        // of other types leave the state as it was.
        isPaused = type == UITutorialInteractionType::PauseGame ||
                   (isPaused && type != UITutorialInteractionType::UnpauseGame);
    }
    return {};
}

} // namespace game
