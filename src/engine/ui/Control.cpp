/*
 * Holds a control's own switch and decides whether it may act, which also depends on the groups
 * above it.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiCodecs.h"
#include "engine/ui/UserInterface.h"

namespace engine {

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::interactable);
    fields.Add("hitPadding", &Control::hitPadding);
    fields.Check(FindMissingRect);
}

void Control::SetInteractable(bool isInteractable) {
    // The new value is in place before the hook runs, so an override can read IsInteractable.
    if (std::exchange(interactable, isInteractable) != isInteractable) {
        OnInteractableChanged();
    }
}

bool Control::IsUsable() const {
    if (!IsActiveAndEnabled() || !interactable) {
        return false;
    }
    // Starts at the control's own object, so a group beside it counts too. Disabled groups are
    // passed over.
    for (Ref<const Transform> each = GetTransform(); each; each = each->Parent()) {
        const auto group = each->Object().GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return true;
}

void Control::OnDisable() {
    Ui().Router().Forget(*this);
}

} // namespace engine
