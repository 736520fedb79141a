#include "engine/ui/UiTypes.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.AddTransform<RectTransform>("rect");
    types.AddComponents<Canvas, CanvasGroup, Clip>();
    types.AddComponents<Image>();
    types.AddComponents<LayoutItem>();
    types.AddComponents<Button>();
}

} // namespace engine
