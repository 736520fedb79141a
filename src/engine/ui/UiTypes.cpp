/*
 * Makes the UI's transform and components known to the registry it is given, so that they can be
 * used by type. A new UI component has to join one of these lists to be registered here.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/CutoutMaskUI.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FitToGraphic.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    // The same key that FindMissingRect() names in its message when an object lacks a rectangle.
    types.AddTransform<RectTransform>("rect");
    types.AddComponents<Canvas, CanvasGroup, Clip, SafeArea>();
    types.AddComponents<Image, RawImage, CutoutMaskUI, Text>();
    types.AddComponents<Row, Column, Grid, FitToGraphic, LayoutItem>();
    types.AddComponents<Button, Toggle, Slider, ScrollView, InputField, Dropdown, DropdownList>();
}

} // namespace engine
