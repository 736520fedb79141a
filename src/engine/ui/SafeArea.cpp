#include "engine/ui/SafeArea.h"

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCodecs.h"

namespace engine {

void SafeArea::Describe(Fields<SafeArea>& fields) {
    fields.Check(FindMissingRect);
}

void SafeArea::Apply() {
    const Vec2 screen = Screen().Size();
    if (HasArea(screen)) {
        const Rect area = Screen().SafeArea();
        RectOf(*this).SetAnchors({area.min / screen, area.max / screen});
    }
}

} // namespace engine
