/*
 * Keeps drawables and sorting groups known to the current stage for as long as they are enabled.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/assets/Fields.h"
#include "engine/render/Stage.h"

namespace engine {

void WorldDrawable::Describe(Fields<WorldDrawable>& fields) {
    fields.Add("sortingOrder", &WorldDrawable::sortingOrder);
}

void WorldDrawable::OnEnable() {
    TheStage().Add(*this);
}

void WorldDrawable::OnDisable() {
    TheStage().Remove(*this);
}

void SortingGroup::Describe(Fields<SortingGroup>& fields) {
    fields.Add("sortingOrder", &SortingGroup::sortingOrder);
}

void SortingGroup::OnEnable() {
    // Keyed by the transform's address, so a second group on the same object would replace the
    // first.
    TheStage().groups[&GetTransform()] = this;
}

void SortingGroup::OnDisable() {
    TheStage().groups.erase(&GetTransform());
}

} // namespace engine
