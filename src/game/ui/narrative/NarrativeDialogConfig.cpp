/*
 * Names the fields that a dialog and its steps are loaded with.
 */
#include "game/ui/narrative/NarrativeDialogConfig.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void INarrativeStep::Describe(Fields<INarrativeStep>& fields) {
    fields.Add("Name", &INarrativeStep::Name);
}

void NarrativeDialogConfig::Describe(Fields<NarrativeDialogConfig>& fields) {
    fields.Add("ID", &NarrativeDialogConfig::ID);
    // Steps play in list order; an empty list ends the dialog at once.
    fields.Add("NarrativeSteps", &NarrativeDialogConfig::NarrativeSteps);
}

} // namespace game
