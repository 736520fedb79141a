/*
 * Fits the width first, because a graphic's preferred height is the one for its present width.
 */
#include "engine/ui/FitToGraphic.h"

#include "engine/ui/Graphic.h"

namespace engine {

void FitToGraphic::Arrange() {
    if (const auto graphic = Object().GetComponent<Graphic>()) {
        for (const Axis axis : {kHorizontal, kVertical}) {
            FitTo(axis, graphic->PreferredLength(axis));
        }
    }
}

} // namespace engine
