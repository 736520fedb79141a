#include "game/flow/Game.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Scenes.h"
#include "game/flow/PreloadEntry.h"
#include "game/frame/FrameTypes.h"
#include "game/server_time/ServerTimeTypes.h"
#include "game/ui/UiTypes.h"
#include "game/ui/audio/AudioTypes.h"
#include "game/ui/hud/HudTypes.h"
#include "game/ui/progress_bar/ProgressBarTypes.h"
#include "game/ui/tutorial/TutorialTypes.h"
#include "game/ui/tweens/UiTweenTypes.h"

using namespace engine;

namespace game {

void RegisterGameTypes() {
    TypeRegistry& types = Types();
    RegisterFrameTypes(types);
    RegisterUiFrameTypes(types);
    RegisterUiTweenTypes(types);
    RegisterProgressBarTypes(types);
    RegisterHudTypes(types);
    RegisterTutorialTypes(types);
    RegisterGameAudioTypes(types);
    RegisterServerTimeTypes(types);
    types.AddComponents<PreloadEntry>();
}

void StartGame() {
    RegisterGameTypes();
    LoadScene("Preload");
}

} // namespace game
