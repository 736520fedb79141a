/*
 * Registers a group's settings. The alpha property goes through SetAlpha, so values set that way
 * are clamped to 0 to 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha).Between(0.0f, 1.0f);
    fields.Add("interactable", &CanvasGroup::interactable);
    fields.Add("blocksHits", &CanvasGroup::blocksHits);
    fields.AddProperty("alpha", &CanvasGroup::SetAlpha);
}

} // namespace engine
