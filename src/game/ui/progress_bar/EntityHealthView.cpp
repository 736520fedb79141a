/*
 * Reveals a unit's health bar at its first loss of health and sets the width at that moment. The
 * parts it works on come from the `EntityHealthViewStyle` found in `OnCreate`, so that must have
 * run before the other non-static methods are used.
 */
#include "game/ui/progress_bar/EntityHealthView.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/progress_bar/ProgressBar.h"

using namespace engine;

namespace game {

void EntityHealthView::Describe(Fields<EntityHealthView>& fields) {
    fields.Add("initialWidth", &EntityHealthView::initialWidth).AtLeast(0.0f);
}

void EntityHealthView::SetNewRectTransformValues(Transform& transform) {
    transform.SetLocalPosition(transform.LocalPosition() * Vec3(0.0f, 1.0f, 1.0f));
}

void EntityHealthView::UpdateView(float health01) {
    // This only reveals: full health does not hide a bar again, and the value itself is not passed
    // on to it.
    if (health01 < 1.0f) {
        GetProgressBar()->Object().SetActive(true);
        SetInitialWidth();
    }
}

void EntityHealthView::UpdateProgressBar() {
    GetProgressBar()->UpdateProgressTo(1.0f).Forget();
}

void EntityHealthView::SetInitialWidth() {
    // The frame's active flag doubles as the mark that the width has been set.
    if (GameObject& frame = WidthRoot()->Object(); !frame.IsActive()) {
        frame.SetActive(true);
        entityHealthViewStyle->SetWidth(initialWidth);
    }
}

void EntityHealthView::OnCreate() {
    entityHealthViewStyle = Object().GetComponentInChildren<EntityHealthViewStyle>(Search::IncludeInactive);
}

} // namespace game
