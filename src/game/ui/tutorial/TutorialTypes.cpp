/*
 * Tells the engine's type registry about the assets, components and step kinds that tutorials,
 * narrative dialogs and the joystick are built from. The calls hold no state and only hand types
 * to the registry they are given.
 */
#include "game/ui/tutorial/TutorialTypes.h"

#include "engine/assets/Fields.h"
#include "game/ui/input/JoystickConfig.h"
#include "game/ui/input/JoystickWindow.h"
#include "game/ui/narrative/NarrativeService.h"
#include "game/ui/narrative/NarrativeSteps.h"
#include "game/ui/narrative/NarrativeView.h"
#include "game/ui/tutorial/TutorialButton.h"
#include "game/ui/tutorial/TutorialDataConfig.h"
#include "game/ui/tutorial/TutorialPopups.h"
#include "game/ui/tutorial/TutorialWindow.h"

using namespace engine;

namespace game {

void RegisterTutorialTypes(TypeRegistry& types) {
    types.AddAssets<TutorialConfig, TutorialDataConfig>();
    types.AddComponents<ImageTutorialWindow, InvertedMaskButton, StartTutorialButton, TutorialButton, TutorialWindow,
                        VideoTutorialWindow>();

    types.AddAssets<NarrativeDialogConfig, NarrativeGlobalConfig>();
    types.AddComponents<NarrativeCharacterView, NarrativeEvents, NarrativeTextView, NarrativeView>();
    // Steps are registered as kinds of their common base, `INarrativeStep`, rather than as assets
    // or components. A new step type has to join this list beside the others.
    types.AddKinds<INarrativeStep, narrative::Flash, narrative::FX, narrative::Rotate, narrative::Shake,
                   narrative::SlideBoth, narrative::SlideIn, narrative::SlideOut, narrative::TextDialog>();

    types.AddAssets<JoystickConfig>();
    types.AddComponents<JoystickWindow>();
}

} // namespace game
