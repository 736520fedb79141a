/*
 * Registers the config assets and the components of the UI frame with the engine's type registry,
 * in two separate calls because assets and components are registered apart.
 */
#include "game/ui/UiTypes.h"

#include "engine/assets/Fields.h"
#include "game/ui/cameras/CameraConfig.h"
#include "game/ui/feedback/FeedbackConfig.h"
#include "game/ui/windows/TooltipWindow.h"
#include "game/ui/windows/UiFader.h"
#include "game/ui/windows/WindowsConfig.h"

using namespace engine;

namespace game {

void RegisterUiFrameTypes(TypeRegistry& types) {
    types.AddAssets<CameraConfig, FeedbackConfig, TooltipConfig, WindowsConfig>();
    types.AddComponents<CameraHandler, DefaultFader, ScaleWindowFader, ScaleWithFadeWindowFader, TooltipWindow,
                        Window>();
}

} // namespace game
